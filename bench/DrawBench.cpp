// Our keyed drawing of a sprite against SDL's own blits of the same pixels and a plain copy of
// them, for a made-up disc and a real explosion; and the rotated draw against that plain copy.
#include "platform/reference/SdlBlit.h"
#include "sprites/DXImageList.h"
#include "sprites/ImageList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int Size = 64;
constexpr uint32_t Key = 0xFF00FF;

// A sprite both as our picture item and as one picture for each frame it shows in turn, for SDL
// and the plain copy.
struct TBenchSprite {
    TPictureCollectionItem Item;
    std::vector<int> Shown;
    std::vector<TSurface> Frames;
};

TBenchSprite Cut(TPictureCollectionItem item, std::vector<int> shown) {
    item.Prepare();
    TBenchSprite sprite{item, shown, {}};
    for (int k : shown) {
        const TRect r = item.PatternRect(k);
        TSurface& frame = sprite.Frames.emplace_back(r.Width(), r.Height());
        for (int y = 0; y < r.Height(); ++y)
            std::copy_n(item.Picture->Row(r.Top + y) + r.Left, r.Width(), frame.Row(y));
    }
    return sprite;
}

// A disc on the key colour: a quarter of the pixels are transparent, one run a row.
const TBenchSprite& Disc() {
    static const TBenchSprite sprite = [] {
        auto s = std::make_shared<TSurface>(Size, Size);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                const int dx = x - Size / 2, dy = y - Size / 2;
                s->SetPixel(x, y, dx * dx + dy * dy < Size * Size / 4 ? 0x336699u + x : Key);
            }
        TPictureCollectionItem item;
        item.Picture = s;
        item.TransparentColor = Key;
        return Cut(item, {0});
    }();
    return sprite;
}

// The battle's explosion, 64 x 64 frames with flying specks: several runs a row, some of one
// pixel. The game never shows frame 0.
const TBenchSprite& Explosion() {
    static const TBenchSprite sprite = [] {
        TPictureCollection list;
        LoadPictureCollection(list, LoadPictureArchive(BRONTOVAR_GAME_DIR "/Data/GData.dxg"));
        return Cut(list.FindPicture("Vzriv"), {1, 2, 3, 4, 5, 6, 7, 8, 9});
    }();
    return sprite;
}

using TSpriteOf = const TBenchSprite& (*)();

// Positions spread over the back buffer, the way sprites are.
int At(int i, int range) {
    return (i * 97) % range;
}

// Each frame in turn, placed wholly inside the back buffer.
struct TPlacement {
    const TBenchSprite& Sprite;
    int I = 0, Frame = 0;
    int X() const { return At(I, 800 - Sprite.Frames[Frame].Width()); }
    int Y() const { return At(I, 600 - Sprite.Frames[Frame].Height()); }
    void Next() {
        ++I;
        if (++Frame == static_cast<int>(Sprite.Shown.size()))
            Frame = 0;
    }
};

// Every frame shown is the same size.
void CountPixels(benchmark::State& state, const TBenchSprite& s) {
    state.SetItemsProcessed(state.iterations() * s.Frames[0].Width() * s.Frames[0].Height());
}

void KeyedDrawOurs(benchmark::State& state, TSpriteOf spriteOf) {
    const TBenchSprite& s = spriteOf();
    TSurface dest(800, 600);
    TPlacement at{s};
    for (auto _ : state) {
        s.Item.DrawFrame(dest, at.X(), at.Y(), s.Shown[at.Frame]);
        at.Next();
    }
    benchmark::DoNotOptimize(dest.Pixel(0, 0));
    CountPixels(state, s);
}

void KeyedBlit(benchmark::State& state, TSpriteOf spriteOf, bool rle) {
    const TBenchSprite& s = spriteOf();
    std::vector<TSurface> frames = s.Frames;
    TSurface dest(800, 600);
    std::vector<std::unique_ptr<platform::SdlKeyedBlit>> sdl;
    for (TSurface& frame : frames)
        sdl.push_back(
            std::make_unique<platform::SdlKeyedBlit>(frame.View(), Key, rle, dest.View()));
    TPlacement at{s};
    for (auto _ : state) {
        sdl[at.Frame]->blit(at.X(), at.Y());
        at.Next();
    }
    CountPixels(state, s);
}

void KeyedDrawSdl(benchmark::State& state, TSpriteOf spriteOf) {
    KeyedBlit(state, spriteOf, false);
}

void KeyedDrawSdlRle(benchmark::State& state, TSpriteOf spriteOf) {
    KeyedBlit(state, spriteOf, true);
}

void PlainCopyDraw(benchmark::State& state, TSpriteOf spriteOf) {
    const TBenchSprite& s = spriteOf();
    TSurface dest(800, 600);
    TPlacement at{s};
    for (auto _ : state) {
        const TSurface& frame = s.Frames[at.Frame];
        const int x = at.X(), y = at.Y();
        for (int row = 0; row < frame.Height(); ++row)
            std::copy_n(frame.Row(row), frame.Width(), dest.Row(y + row) + x);
        at.Next();
    }
    benchmark::DoNotOptimize(dest.Pixel(0, 0));
    CountPixels(state, s);
}

BENCHMARK_CAPTURE(KeyedDrawOurs, Disc, Disc);
BENCHMARK_CAPTURE(KeyedDrawSdl, Disc, Disc);
BENCHMARK_CAPTURE(KeyedDrawSdlRle, Disc, Disc);
BENCHMARK_CAPTURE(PlainCopyDraw, Disc, Disc);
BENCHMARK_CAPTURE(KeyedDrawOurs, Explosion, Explosion);
BENCHMARK_CAPTURE(KeyedDrawSdl, Explosion, Explosion);
BENCHMARK_CAPTURE(KeyedDrawSdlRle, Explosion, Explosion);
BENCHMARK_CAPTURE(PlainCopyDraw, Explosion, Explosion);

void RotatedDrawOurs(benchmark::State& state) {
    const TBenchSprite& s = Disc();
    TSurface dest(800, 600);
    int i = 0;
    for (auto _ : state) {
        s.Item.DrawFrameRotated(dest, 100 + At(i, 600), 100 + At(i, 400), Size, Size, 0, 0.5, 0.5,
                                i & 255);
        ++i;
    }
    benchmark::DoNotOptimize(dest.Pixel(0, 0));
    state.SetItemsProcessed(state.iterations() * Size * Size);
}
BENCHMARK(RotatedDrawOurs);

} // namespace
