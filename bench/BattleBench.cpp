// A busy battle frame, as the frame timer runs it minus showing it: three aircraft, six
// soldiers, a supply transport, dozens of shots and explosions; move, collide, draw and texts.
// Per-frame median, 99th percentile and worst come out as counters, beside a plain copy of the
// back buffer timed the same way.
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
#include <ctime>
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

// Wall and processor time of each timed frame. A worst frame far above its processor time is time
// the machine gave to other programs; the reference shows what the machine alone does to a worst
// frame.
class TFrameTimes {
  public:
    template <class Work> void Time(benchmark::State& state, Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        FWall.push_back(took.count() * 1e6);
        FCpu.push_back(double(std::clock() - cpuStart) * 1e6 / CLOCKS_PER_SEC);
    }
    void Report(benchmark::State& state) {
        std::sort(FWall.begin(), FWall.end());
        std::sort(FCpu.begin(), FCpu.end());
        state.counters["median_us"] = FWall[FWall.size() / 2];
        state.counters["p99_us"] = FWall[FWall.size() * 99 / 100];
        state.counters["worst_us"] = FWall.back();
        state.counters["worst_cpu_us"] = FCpu.back();
    }

  private:
    std::vector<double> FWall, FCpu;
};

void BusyBattleFrame(benchmark::State& state) {
    platform::HeadlessPlatform machine(1, BattleFolder() + "brontovar");
    machine.setAudioAvailable(false);
    TApplication application(machine, TForm1::Caption);
    G = TGameState{};
    TFrameTimes times;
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
            times.Time(state, [&] { form.DrawFrame(); });
        }
    }
    G = TGameState{};
    times.Report(state);
}
BENCHMARK(BusyBattleFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The reference: copying the 800 x 600 back buffer once, timed frame by frame the same way.
void BackBufferCopyFrame(benchmark::State& state) {
    std::vector<uint32_t> from(800 * 600, 0x335577), to(800 * 600);
    TFrameTimes times;
    for (auto _ : state)
        times.Time(state, [&] {
            std::copy(from.begin(), from.end(), to.begin());
            benchmark::DoNotOptimize(to.data());
        });
    times.Report(state);
}
BENCHMARK(BackBufferCopyFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
