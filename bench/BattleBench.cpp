// A busy battle frame, as the frame timer runs it minus showing it: three aircraft, six
// soldiers, a supply transport, dozens of shots and explosions; move, collide, draw and texts.
// Per-frame median and worst come out as counters, beside a plain copy of the back buffer.
#include "battle/Aircraft.h"
#include "battle/BattleServices.h"
#include "battle/Explosions.h"
#include "battle/Paratroops.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/Application.h"
#include "shell/Form1.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/Sound.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string& BattleFolder() {
    static const std::string folder = [] {
        std::string pattern = fs::temp_directory_path() / "brontovar-battle-bench.XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        for (const char* file : {"Data/MData.dxg", "Data/GData.dxg", "Sound/GSnd.dxg"}) {
            fs::create_directories(fs::path(pattern) / fs::path(file).parent_path());
            fs::copy_file(fs::path(BRONTOVAR_GAME_DIR) / file, fs::path(pattern) / file);
        }
        return pattern + "/";
    }();
    return folder;
}

template <class T> int Alive() {
    int n = 0;
    for (const TSprite* s : BattleEngine()->Children())
        n += dynamic_cast<const T*>(s) != nullptr && !s->Killed();
    return n;
}

// Keeps the scene full: what has flown off, landed or burnt out is made again.
void TopUp() {
    while (Alive<TETransport>() < 3) {
        auto* plane = new TETransport(BattleEngine(), 1 + Alive<TETransport>(), true);
        plane->X = 150 + 200 * Alive<TETransport>();
        plane->Speed = 0;
    }
    while (Alive<TE>() < 6)
        new TE(BattleEngine(), 120 + 100 * Alive<TE>(), 2);
    if (Alive<TDTransport>() < 1)
        new TDTransport(BattleEngine(), false);
    while (Alive<TBullet1>() < 40) {
        auto* shot = new TBullet1(BattleEngine());
        shot->Image = &BattlePicture("Bullet1");
        shot->X = 20 + 19 * Alive<TBullet1>();
        shot->Y = 250 + (Alive<TBullet1>() % 5) * 20;
        shot->BornLevel = G.Level;
    }
    while (Alive<TVzriv>() < 10)
        new TVzriv(BattleEngine(), 60 + 70 * Alive<TVzriv>(), 420);
}

void BusyBattleFrame(benchmark::State& state) {
    platform::HeadlessPlatform machine(1, BattleFolder() + "brontovar");
    machine.setAudioAvailable(false);
    TApplication application(machine, TForm1::Caption);
    G = TGameState{};
    std::vector<double> frames;
    {
        TForm1 form(machine, application);
        SwitchMusic(false);
        G.Config.Sound = 0;
        NewGame();
        Form1->Timer2.SetEnabled(false);
        G.CurrentScreen = "Game";
        G.Player->Health = 1000000000; // the scene must outlast the soldiers' fire
        G.ETransportPeriodA = G.ETransportPeriodB = G.DTransportPeriod = 1000000;
        TopUp();
        form.DrawFrame(); // the fonts open on the first texts
        for (auto _ : state) {
            TopUp();
            const auto start = std::chrono::steady_clock::now();
            form.DrawFrame();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            state.SetIterationTime(took.count());
            frames.push_back(took.count() * 1e6);
        }
    }
    G = TGameState{};
    std::sort(frames.begin(), frames.end());
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["worst_us"] = frames.back();
}
BENCHMARK(BusyBattleFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
