#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

// A whole game as a small text file: the seed, the keys pressed and released at given frames,
// and what must hold at given frames. Replayed headless, it pins the battle's rules.
struct TReplayInput {
    int Frame = 0;
    bool Down = false;
    int Key = 0; // virtual-key code
};

struct TReplayCheck {
    int Frame = 0;
    std::string Screen;
    int32_t Score = 0;
    int Level = 0;
    int Lives = 0;
    int32_t Bunker = 0;
    int Sprites = 0;
    uint32_t Checksum = 0; // of every sprite's kind and place
    bool operator==(const TReplayCheck&) const = default;
};

struct TReplay {
    uint64_t Seed = 1;
    std::vector<TReplayInput> Inputs; // in frame order
    std::vector<TReplayCheck> Checks;
};

TReplay ReadReplay(std::istream& In); // throws std::runtime_error naming the bad line
void WriteReplay(std::ostream& Out, const TReplay& Replay);

// The state of the game now, as a checkpoint of this frame.
TReplayCheck CheckNow(int Frame);
// The first difference between two checkpoints, empty when they agree.
std::string FirstDifference(const TReplayCheck& Expected, const TReplayCheck& Actual);
