#include "BattleDriver.h"

#include "battle/BattleServices.h"
#include "battle/Explosions.h"

#include <gtest/gtest.h>

namespace {

// What the battle shows at a pixel when the sprite of interest is taken away.
uint32_t Behind(TBattleDriver& game, TSprite* sprite, int x, int y) {
    sprite->Visible = false;
    game.RunFrames(1);
    const uint32_t pixel = game.Pixel(x, y);
    sprite->Visible = true;
    return pixel;
}

TEST(BattleSprites, TheLivesRowHasAnIconPerLife) {
    TBattleDriver game;
    const auto& life = BattlePicture("Life");
    const int midX = life.Width() / 2, midY = 10 + life.Height() / 2;
    for (const int lives : {3, 0}) {
        game.Player().Lives = static_cast<uint8_t>(lives);
        const uint32_t behind = Behind(game, G.LivesIcon, 375 + midX, midY);
        game.RunFrames(1);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(game.Pixel(345 + 30 * i + midX, midY) != behind, i <= lives)
                << lives << " lives, icon " << i;
    }
}

// Strips shrink from the right with what is left; at zero or below nothing is drawn.
TEST(BattleSprites, TheStripsShowTheShareOfStrengthLeft) {
    TBattleDriver game;
    struct TCase {
        bool Armour;
        int Value; // armour of 100, or bunker strength of 400
        bool Quarter, ThreeQuarters;
    };
    const TCase cases[] = {{true, 100, true, true},   {true, 50, true, false},
                           {true, 0, false, false},   {true, -10, false, false},
                           {false, 400, true, true},  {false, 200, true, false},
                           {false, -30, false, false}};
    for (const TCase& c : cases) {
        TImageSprite& strip = c.Armour ? static_cast<TImageSprite&>(*G.Stripe1) : *G.Stripe2;
        const int y = static_cast<int>(strip.Y) + strip.Height / 2;
        const int quarter = static_cast<int>(strip.X) + strip.Width / 4;
        const int threeQuarters = static_cast<int>(strip.X) + 3 * strip.Width / 4;
        const uint32_t emptyQuarter = Behind(game, &strip, quarter, y);
        const uint32_t emptyThreeQuarters = game.Pixel(threeQuarters, y);
        (c.Armour ? game.Player().Health : G.BunkerHealth) = c.Value;
        game.RunFrames(1);
        EXPECT_EQ(game.Pixel(quarter, y) != emptyQuarter, c.Quarter) << c.Value;
        EXPECT_EQ(game.Pixel(threeQuarters, y) != emptyThreeQuarters, c.ThreeQuarters) << c.Value;
    }
}

// Of a strip 150 wide, 7 of 100 is exactly 10.5 pixels and 9 of 100 exactly 13.5: halves go to
// the even length, which a share worked out in floating point first would miss.
TEST(BattleSprites, AStripLengthOfExactlyAHalfRoundsToEven) {
    TBattleDriver game;
    TImageSprite& strip = *G.Stripe1;
    strip.Width = 150;
    const int left = static_cast<int>(strip.X), y = static_cast<int>(strip.Y) + strip.Height / 2;
    for (const auto& [health, length] : {std::pair{7, 10}, std::pair{9, 14}}) {
        const uint32_t lastBehind = Behind(game, &strip, left + length - 1, y);
        const uint32_t nextBehind = game.Pixel(left + length, y);
        game.Player().Health = health;
        game.RunFrames(1);
        EXPECT_NE(game.Pixel(left + length - 1, y), lastBehind) << health;
        EXPECT_EQ(game.Pixel(left + length, y), nextBehind) << health;
    }
}

TEST(BattleSprites, ExplosionsPlayTheirFramesOnceAndEndWithTheirLevel) {
    TBattleDriver game;
    const int frames = BattlePicture("Vzriv").PatternTotal();
    TSpriteRef<TVzriv> large = new TVzriv(&Form1->DXSpriteEngine1.Engine, 100, 100);
    TSpriteRef<TVzrivSmall> small = new TVzrivSmall(&Form1->DXSpriteEngine1.Engine, 100, 100);
    EXPECT_EQ(large->X, 100 - large->Width / 2.0);
    EXPECT_EQ(large->FramePos, 1);
    int ticks = 0;
    while (large && ticks < 1000) {
        game.RunFrames(1);
        ++ticks;
    }
    // Two ticks a frame from the second frame, one tick more or less by the tick's parity.
    EXPECT_GE(ticks, 2 * (frames - 1) - 1);
    EXPECT_LE(ticks, 2 * (frames - 1) + 1);
    EXPECT_FALSE(small);

    large = new TVzriv(&Form1->DXSpriteEngine1.Engine, 100, 100);
    ++G.Level;
    game.RunFrames(1);
    EXPECT_FALSE(large);
}

} // namespace
