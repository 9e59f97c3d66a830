// Our drawing of a 64 x 64 sprite against SDL's own blits of the same pixels, and the rotated
// draw against a plain copy of as many pixels.
#include "platform/reference/SdlBlit.h"
#include "sprites/ImageList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int Size = 64;
constexpr uint32_t Key = 0xFF00FF;

// A disc on the key colour: a quarter of the pixels are transparent.
TPictureCollectionItem Disc() {
    auto s = std::make_shared<TSurface>(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const int dx = x - Size / 2, dy = y - Size / 2;
            s->SetPixel(x, y, dx * dx + dy * dy < Size * Size / 4 ? 0x336699u + x : Key);
        }
    TPictureCollectionItem item;
    item.Picture = s;
    item.TransparentColor = Key;
    item.Prepare();
    return item;
}

// Positions spread over the back buffer, the way sprites are.
int At(int i, int range) {
    return (i * 97) % range;
}

void KeyedDrawOurs(benchmark::State& state) {
    const auto item = Disc();
    TSurface dest(800, 600);
    int i = 0;
    for (auto _ : state) {
        item.DrawFrame(dest, At(i, 800 - Size), At(i, 600 - Size), 0);
        ++i;
    }
    benchmark::DoNotOptimize(dest.Pixel(0, 0));
    state.SetItemsProcessed(state.iterations() * Size * Size);
}
BENCHMARK(KeyedDrawOurs);

void KeyedBlit(benchmark::State& state, bool rle) {
    const auto item = Disc();
    TSurface picture = *item.Picture;
    TSurface dest(800, 600);
    platform::SdlKeyedBlit sdl(picture.View(), Key, rle, dest.View());
    int i = 0;
    for (auto _ : state) {
        sdl.blit(At(i, 800 - Size), At(i, 600 - Size));
        ++i;
    }
    state.SetItemsProcessed(state.iterations() * Size * Size);
}
BENCHMARK_CAPTURE(KeyedBlit, SdlReference, false);
BENCHMARK_CAPTURE(KeyedBlit, SdlRleReference, true);

void RotatedDrawOurs(benchmark::State& state) {
    const auto item = Disc();
    TSurface dest(800, 600);
    int i = 0;
    for (auto _ : state) {
        item.DrawFrameRotated(dest, 100 + At(i, 600), 100 + At(i, 400), Size, Size, 0, 0.5, 0.5,
                              i & 255);
        ++i;
    }
    benchmark::DoNotOptimize(dest.Pixel(0, 0));
    state.SetItemsProcessed(state.iterations() * Size * Size);
}
BENCHMARK(RotatedDrawOurs);

void PlainCopyReference(benchmark::State& state) {
    const auto item = Disc();
    TSurface dest(800, 600);
    int i = 0;
    for (auto _ : state) {
        const int x = At(i, 800 - Size), y = At(i, 600 - Size);
        for (int row = 0; row < Size; ++row)
            std::copy_n(item.Picture->Row(row), Size, dest.Row(y + row) + x);
        ++i;
    }
    benchmark::DoNotOptimize(dest.Pixel(0, 0));
    state.SetItemsProcessed(state.iterations() * Size * Size);
}
BENCHMARK(PlainCopyReference);

} // namespace
