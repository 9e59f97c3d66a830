// What one frame of the sprite tree costs with 1,000 sprites, against a plain loop over the
// same objects as the floor nothing can beat.
#include "sprites/Sprite.h"
#include "sprites/Surface.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int SpriteCount = 1000;

class TMover : public TSprite {
  public:
    TMover(TSprite* parent, int i) : TSprite(parent) {
        X = (i * 37) % 800;
        Y = (i * 53) % 600;
        Width = 16;
        Height = 16;
        SetZ(i % 7);
    }
    void Advance(int) override {
        X += 1;
        if (X >= 800)
            X -= 800;
    }
    void Render() override { Engine()->Surface()->SetPixel(GetBounds().Left, GetBounds().Top, 1); }
    void CollideWith(TSprite*, bool&) override { ++Hits; }
    int Hits = 0;
};

struct Field {
    TSurface surface{800, 600};
    TSpriteEngine engine;
    std::vector<TMover*> sprites;
    Field() {
        engine.SetSurface(&surface);
        for (int i = 0; i < SpriteCount; ++i)
            sprites.push_back(new TMover(&engine, i));
    }
};

void MoveAndDrawTree(benchmark::State& state) {
    Field field;
    int tick = 0;
    for (auto _ : state) {
        field.engine.Move(++tick & 255);
        field.engine.PurgeDead();
        field.engine.Draw();
    }
    state.SetItemsProcessed(state.iterations() * SpriteCount);
}
BENCHMARK(MoveAndDrawTree);

// The floor: the same virtual calls over a flat array, with no tree, layers or bounds test.
void MoveAndDrawFlatReference(benchmark::State& state) {
    Field field;
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        for (TMover* s : field.sprites)
            s->Advance(tick & 255);
        for (TMover* s : field.sprites)
            s->Render();
    }
    state.SetItemsProcessed(state.iterations() * SpriteCount);
}
BENCHMARK(MoveAndDrawFlatReference);

// One collision pass: one sprite tested against all others, as every shot does each frame.
void CollisionPass(benchmark::State& state) {
    Field field;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(field.sprites[i]->TestCollisions());
        i = (i + 1) % field.sprites.size();
    }
    state.SetItemsProcessed(state.iterations() * SpriteCount);
}
BENCHMARK(CollisionPass);

// The floor for a pass: the rectangle test alone over a flat array.
void CollisionFlatReference(benchmark::State& state) {
    Field field;
    std::vector<TRect> rects;
    for (TMover* s : field.sprites)
        rects.push_back(s->GetBounds());
    size_t i = 0;
    for (auto _ : state) {
        int hits = 0;
        for (const TRect& r : rects)
            hits += OverlapRect(r, rects[i]);
        benchmark::DoNotOptimize(hits);
        i = (i + 1) % rects.size();
    }
    state.SetItemsProcessed(state.iterations() * SpriteCount);
}
BENCHMARK(CollisionFlatReference);

// Creating and purging a full field: the cost of a level change.
void CreateAndPurge(benchmark::State& state) {
    TSurface surface(800, 600);
    TSpriteEngine engine;
    engine.SetSurface(&surface);
    for (auto _ : state) {
        for (int i = 0; i < SpriteCount; ++i)
            new TMover(&engine, i);
        for (TSprite* s : std::vector<TSprite*>(engine.Children()))
            s->Kill();
        engine.PurgeDead();
    }
    state.SetItemsProcessed(state.iterations() * SpriteCount);
}
BENCHMARK(CreateAndPurge);

} // namespace
