/*
 * Tests how mouse input drives the battle: relative movement aims the gun and steps the vehicle, a
 * held drive key outranks the mouse, and the buttons and wheel fire and change weapons. Each test
 * builds a fresh TBattleDriver, sends platform events through it, then runs the game clock so the
 * battle has handled them before anything is checked.
 */
#include "BattleDriver.h"

#include "platform/Keys.h"

#include <gtest/gtest.h>

namespace {

// Sends a relative move whose absolute position is offset from 400,300 by the same delta, then
// runs one millisecond so the event is handled before the caller looks at the result.
void Move(TBattleDriver& game, int dx, int dy) {
    platform::Event e;
    e.type = platform::EventType::MouseMove;
    e.x = 400 + dx;
    e.y = 300 + dy;
    e.dx = dx;
    e.dy = dy;
    game.Send(e);
    game.RunFor(1);
}

// Half the vertical movement aims, truncated; any sideways movement is one drive step.
TEST(MouseBattle, MovementAimsByHalfAndDrivesAStepAnEvent) {
    TBattleDriver game;
    TPlayer& p = game.Player();
    EXPECT_TRUE(game.Platform.relativePointer());
    struct TCase {
        int Start, DY, Angle;
    };
    // Worked cases: from 90, a movement of -3 halves to -1.5, which truncates to -1 and gives 89;
    // 40 would reach 110 but stops at 105; from 10, -30 would reach -5 but stops at 0; from -1, a
    // movement of 1 halves to 0, so the angle stays at -1.
    for (const TCase& c : {TCase{90, 1, 90}, TCase{90, -3, 89}, TCase{90, 40, 105},
                           TCase{10, -30, 0}, TCase{-1, 1, -1}}) {
        p.GunAngle = c.Start;
        Move(game, 0, c.DY);
        EXPECT_EQ(p.GunAngle, c.Angle) << c.Start << " " << c.DY;
    }
    const double x = p.X;
    Move(game, 7, 0);
    EXPECT_TRUE(G.MouseDriveRight);
    EXPECT_DOUBLE_EQ(p.X, x + 1.1); // one step, whatever the distance
    // A step the other way reverses the facing, and the speed restarts from 0.1 rather than
    // carrying over.
    Move(game, -1, 0);
    EXPECT_TRUE(p.FacingLeft);
    EXPECT_DOUBLE_EQ(p.DriveSpeed, 0.1);
}

TEST(MouseBattle, TheDriveKeyOfADirectionTakesPrecedenceOverTheMouse) {
    TBattleDriver game;
    game.Platform.pressKey(game.Platform.milliseconds(), platform::vk::Right);
    game.RunFrames(1);
    // The flag is cleared first so the check below shows the mouse move set nothing while the
    // Right key is held; the speed is also unchanged.
    G.MouseDriveRight = false;
    const double speed = game.Player().DriveSpeed;
    Move(game, 5, 0);
    EXPECT_FALSE(G.MouseDriveRight);
    EXPECT_EQ(game.Player().DriveSpeed, speed);
}

TEST(MouseBattle, ButtonsFireAndSwitchAndTheWheelSwitches) {
    TBattleDriver game;
    TPlayer& p = game.Player();
    p.Ammo[4] = 50;
    platform::Event wheel;
    wheel.type = platform::EventType::MouseWheel;
    // With 50 rounds placed in slot 4, one wheel notch of -1 lands on weapon 4.
    wheel.wheel = -1;
    game.Send(wheel);
    game.RunFor(1);
    EXPECT_EQ(p.CurrentWeapon, 4);
    game.Platform.pressButton(game.Platform.milliseconds(), platform::MouseButton::Left, 400, 300);
    game.RunFrames(30);
    EXPECT_LT(p.Ammo[4], 50);
    game.Platform.releaseButton(game.Platform.milliseconds(), platform::MouseButton::Left, 400,
                                300);
    // The right button switches back to weapon 1 and, during play, leaves the screen unchanged.
    game.Platform.pressButton(game.Platform.milliseconds(), platform::MouseButton::Right, 400, 300);
    game.RunFrames(2);
    EXPECT_EQ(p.CurrentWeapon, 1);
    EXPECT_EQ(G.CurrentScreen, "Game"); // the right button clicks nothing in play
}

} // namespace
