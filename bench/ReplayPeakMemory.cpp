// replay_peak_memory: the peak memory of a long battle played headless, the recorded game that
// reaches level 7, next to the same process's peak before it, with a headless platform that does
// nothing. The difference is what the game itself holds at its most.
#include "platform/process/PeakMemory.h"
#include "tests/replay/ReplayRun.h"

#include <cstdio>
#include <exception>
#include <fstream>

int main() {
    try {
        const std::string file = BRONTOVAR_REPLAY_DIR "/reaches-level-7.txt";
        std::ifstream in(file);
        const TReplay replay = ReadReplay(in);
        {
            const TGameFolder folder;
            const platform::HeadlessPlatform idle(replay.Seed, folder.Path + "brontovar");
        }
        const std::size_t idlePeak = platform::peakResidentKilobytes();
        const std::string difference = Replay(replay);
        const std::size_t gamePeak = platform::peakResidentKilobytes();
        std::printf("headless platform alone: peak %zu kB\n", idlePeak);
        std::printf("replayed game to frame %d: peak %zu kB, %.1f MB more\n",
                    replay.Checks.back().Frame, gamePeak, double(gamePeak - idlePeak) / 1024);
        if (!difference.empty()) {
            std::fprintf(stderr, "replay_peak_memory: %s went another way: %s\n", file.c_str(),
                         difference.c_str());
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "replay_peak_memory: %s\n", e.what());
        return 1;
    }
}
