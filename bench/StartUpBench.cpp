// Start-up to the first menu frame, headless on the build's own data, against the bare reading
// of the files it loads: what the game adds on top of the disk.
#include "platform/headless/HeadlessPlatform.h"
#include "shell/Application.h"
#include "shell/Form1.h"
#include "shell/GameState.h"
#include "sprites/archive/ArchiveFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const GameFiles[] = {"Data/MData.dxg", "Data/GData.dxg", "Sound/GSnd.dxg",
                                 "Sound/1.xm"};

// A copy of the build's game folder, so the start-up may write its settings.
const std::string& GameCopy() {
    static const std::string folder = [] {
        std::string pattern = fs::temp_directory_path() / "brontovar-bench.XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        for (const char* file : GameFiles) {
            fs::create_directories(fs::path(pattern) / fs::path(file).parent_path());
            fs::copy_file(fs::path(BRONTOVAR_GAME_DIR) / file, fs::path(pattern) / file);
        }
        return pattern + "/";
    }();
    return folder;
}

void StartUpToFirstMenuFrame(benchmark::State& state) {
    for (auto _ : state) {
        platform::HeadlessPlatform machine(1, GameCopy() + "brontovar");
        TApplication application(machine, TForm1::Caption);
        G = TGameState{};
        {
            TForm1 form(machine, application);
            while (machine.presentCount() == 0)
                application.HandleMessage();
            if (G.CurrentScreen != "Menu")
                state.SkipWithError("the menu did not come up");
        }
        G = TGameState{};
    }
}
BENCHMARK(StartUpToFirstMenuFrame)->Unit(benchmark::kMillisecond);

void ReadingTheSameFiles(benchmark::State& state) {
    for (auto _ : state)
        for (const char* file : GameFiles)
            benchmark::DoNotOptimize(LoadFileBytes(GameCopy() + file));
}
BENCHMARK(ReadingTheSameFiles)->Unit(benchmark::kMillisecond);

} // namespace

// One frame of the idle main menu, as the frame timer runs it, against copying the finished
// picture once, the least any display must do with it.
void IdleMenuFrame(benchmark::State& state) {
    platform::HeadlessPlatform machine(1, GameCopy() + "brontovar");
    TApplication application(machine, TForm1::Caption);
    G = TGameState{};
    {
        TForm1 form(machine, application);
        for (auto _ : state)
            form.DXTimer1Timer(1);
    }
    G = TGameState{};
}
BENCHMARK(IdleMenuFrame)->Unit(benchmark::kMicrosecond);

void CopyingOnePicture(benchmark::State& state) {
    std::vector<uint32_t> from(800 * 600, 0x335577), to(800 * 600);
    for (auto _ : state) {
        std::copy(from.begin(), from.end(), to.begin());
        benchmark::DoNotOptimize(to.data());
    }
}
BENCHMARK(CopyingOnePicture)->Unit(benchmark::kMicrosecond);
