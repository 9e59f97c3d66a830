#include "ReplayRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(Replay, TheFileFormatReadsWhatItWrites) {
    TReplay replay;
    replay.Seed = 77;
    replay.Inputs = {{3, true, 68}, {40, false, 68}};
    replay.Checks = {{40, "Game", 120, 2, 3, 430, 25, 0xdeadbeef}};
    std::stringstream text;
    WriteReplay(text, replay);
    const TReplay back = ReadReplay(text);
    EXPECT_EQ(back.Seed, 77u);
    ASSERT_EQ(back.Inputs.size(), 2u);
    EXPECT_EQ(back.Inputs[1].Frame, 40);
    EXPECT_FALSE(back.Inputs[1].Down);
    EXPECT_EQ(back.Checks, replay.Checks);
    std::stringstream bad("seed 1\ncheck 10 Game x\n");
    EXPECT_THROW(ReadReplay(bad), std::runtime_error);
}

// The recorded games, replayed: any change to the battle's rules shows here, at the first frame
// and in the first figure where the game went another way. A rule corrected on purpose renews
// the recordings in the same change (tests/replay/record_games).
class GoldenGame : public testing::TestWithParam<std::string> {};

TEST_P(GoldenGame, PlaysAsRecorded) {
    std::ifstream file(std::string(BRONTOVAR_REPLAY_DIR) + "/" + GetParam() + ".txt");
    ASSERT_TRUE(file) << GetParam();
    const TReplay replay = ReadReplay(file);
    ASSERT_FALSE(replay.Checks.empty());
    EXPECT_EQ(Replay(replay), "");
}

INSTANTIATE_TEST_SUITE_P(Games, GoldenGame,
                         testing::Values("vehicle-lost", "bunker-lost", "reaches-level-7"));

} // namespace
