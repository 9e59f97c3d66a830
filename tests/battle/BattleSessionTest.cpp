#include "BattleDriver.h"

#include "battle/WeaponTable.h"
#include "platform/Keys.h"

#include <gtest/gtest.h>

namespace {

namespace vk = platform::vk;

// A whole session from the keyboard: the game starts frozen under its caption, the vehicle
// drives to both ends of the road and back, and every weapon fires what the test gave it.
TEST(BattleSession, DriveToBothEdgesAndFireEveryWeapon) {
    TGameDriver game;
    SwitchMusic(false);
    game.Platform.pressKey(game.Platform.milliseconds(), vk::Return);
    game.Platform.releaseKey(game.Platform.milliseconds(), vk::Return);
    game.RunFor(20);
    ASSERT_EQ(G.CurrentScreen, "Game");
    TPlayer& p = *G.Player;

    // Frozen under "Level 1": the keys do nothing yet.
    game.Platform.pressKey(game.Platform.milliseconds(), 'D');
    game.RunFor(1000);
    EXPECT_EQ(p.X, 370);
    game.RunFor(1100);
    ASSERT_FALSE(Form1->Timer2.Enabled());

    const double rightEdge = 798 - p.Image->PatternWidth;
    game.RunFor(8000);
    EXPECT_GE(p.X, rightEdge);
    EXPECT_LT(p.X, rightEdge + 3.1);
    game.Platform.releaseKey(game.Platform.milliseconds(), 'D');
    game.Platform.pressKey(game.Platform.milliseconds(), 'A');
    game.RunFor(10000);
    EXPECT_LE(p.X, 2.0);
    EXPECT_GT(p.X, 2.0 - 3.1);
    EXPECT_TRUE(p.FacingLeft);
    game.Platform.releaseKey(game.Platform.milliseconds(), 'A');

    // Every weapon in turn, switched with Page Up, fired with H.
    p.Ammo = {0, 10, 100, 100, 100, 100, 100, 100};
    game.Platform.pressKey(game.Platform.milliseconds(), 'H');
    for (int w = 2; w <= WeaponCount; ++w) {
        game.Platform.pressKey(game.Platform.milliseconds(), vk::PageUp);
        game.RunFor(20);
        game.Platform.releaseKey(game.Platform.milliseconds(), vk::PageUp);
        game.RunFor(20);
        ASSERT_EQ(p.CurrentWeapon, w);
        game.RunFor(1200); // a few shots of even the slowest weapon
        EXPECT_LT(p.Ammo[w], 100) << w;
    }
    game.Platform.releaseKey(game.Platform.milliseconds(), 'H');
    EXPECT_EQ(p.Ammo[1], 10);
}

} // namespace
