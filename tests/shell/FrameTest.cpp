/*
 * Drives the game loop through TGameDriver with small test sprites, checking the frame rate, that
 * sprites move before the picture is drawn, the wrap of the tick counter, the pause while the
 * window is inactive, and how an exception thrown by a sprite is reported while the loop keeps
 * running.
 */
#include "shell/GameState.h"
#include "sprites/SpriteRef.h"
#include "tests/support/GameDriver.h"
#include "tests/support/SoundFixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// Moves one pixel right per frame, paints a white square, remembers the ticks it was given.
class TMarker : public TSprite {
  public:
    explicit TMarker(TSprite* parent) : TSprite(parent) {
        X = 100;
        Y = 100;
        Width = 4;
        Height = 4;
    }
    std::vector<int> Ticks;
    bool Vanish = false;
    void Advance(int Tick) override {
        Ticks.push_back(Tick);
        X += 1;
        if (Vanish)
            Kill();
    }
    // Fills its bounds in white each frame, so the last drawn position can be read back from the
    // picture.
    void Render() override { Engine()->Surface()->FillRect(GetBounds(), 0xFFFFFF); }
};

// Takes the menu away, so only the test's own sprites move and draw.
void ClearStage(TGameDriver& game) {
    // Killing every sprite of the engine and clearing CurrentScreen removes the menu; the frame
    // run after lets the killed sprites go before the test adds its own.
    for (TSprite* sprite : Form1->DXSpriteEngine1.Engine.Children())
        sprite->Kill();
    G.CurrentScreen.clear();
    game.RunFrames(1);
}

TEST(Frame, StartUpOpensTheWindowAndSetsTheState) {
    TGameDriver game;
    EXPECT_EQ(game.Platform.title(), "Brontovar");
    EXPECT_EQ(G.AppDir, game.Folder);
    EXPECT_EQ(G.HighlightColor, RGB(255, 153, 0));
    EXPECT_EQ(G.MenuIndex, 1);
    EXPECT_EQ(G.SavedMenuIndex, 1);
    EXPECT_EQ(G.DropPeriod, 30);
    EXPECT_EQ(G.FrameCounter, 0);
}

TEST(Frame, RunsFiftyFramesASecondAndShowsWhatWasDrawnAfterMoving) {
    TGameDriver game;
    ClearStage(game);
    auto* marker = new TMarker(&Form1->DXSpriteEngine1.Engine);
    const int shown = game.Platform.presentCount();
    // At fifty frames a second 1000 ms give 50 frames, each moving the marker once: 100 + 50 =
    // 150.
    game.RunFor(1000);
    EXPECT_EQ(game.Platform.presentCount() - shown, 50);
    EXPECT_EQ(marker->Ticks.size(), 50u);
    EXPECT_EQ(marker->X, 150);
    // The picture was cleared before drawing, so only the latest square is there.
    EXPECT_EQ(game.Pixel(150, 100), 0xFFFFFFu);
    // Black just left of the square shows the previous square was cleared; 154 lies just past the
    // 4-pixel-wide square starting at 150.
    EXPECT_EQ(game.Pixel(149, 100), 0u);
    EXPECT_EQ(game.Pixel(154, 100), 0u);
}

TEST(Frame, TheTickWrapsAfter255) {
    TGameDriver game;
    auto* marker = new TMarker(&Form1->DXSpriteEngine1.Engine);
    ASSERT_EQ(game.RunFrames(257), 257);
    ASSERT_EQ(marker->Ticks.size(), 257u);
    // The first frame passes tick 1; after 255 the tick goes to 0, so frame 256 gets 0 and frame
    // 257 gets 1.
    EXPECT_EQ(marker->Ticks[0], 1);
    EXPECT_EQ(marker->Ticks[254], 255);
    EXPECT_EQ(marker->Ticks[255], 0);
    EXPECT_EQ(marker->Ticks[256], 1);
}

TEST(Frame, ASpriteKilledWhileMovingIsGoneBeforeTheDraw) {
    TGameDriver game;
    ClearStage(game);
    // TSpriteRef reads false once its sprite is gone, so it is checked instead of a raw pointer.
    TSpriteRef<TMarker> marker = new TMarker(&Form1->DXSpriteEngine1.Engine);
    marker->Vanish = true;
    game.RunFrames(1);
    EXPECT_FALSE(marker);
    // The marker moved to 101 and was killed in the same frame, so it was never drawn there.
    EXPECT_EQ(game.Pixel(101, 100), 0u);
}

TEST(Frame, NothingRunsWhileTheWindowIsInactive) {
    TGameDriver game;
    auto* marker = new TMarker(&Form1->DXSpriteEngine1.Engine);
    game.RunFrames(3);
    platform::Event e;
    e.type = platform::EventType::FocusLost;
    game.Send(e);
    // Five seconds without focus run no frames.
    game.RunFor(5000);
    EXPECT_EQ(G.FrameCounter, 3);
    EXPECT_EQ(marker->X, 103);
    e.type = platform::EventType::FocusGained;
    game.Send(e);
    game.RunFor(19);
    EXPECT_EQ(G.FrameCounter, 4); // one frame at once, none made up for
    game.RunFor(1);
    EXPECT_EQ(G.FrameCounter, 5);
}

TEST(Frame, AnErrorInAFrameIsReportedAndTheGameGoesOn) {
    class TFaulty : public TSprite {
      public:
        using TSprite::TSprite;
        void Advance(int Tick) override {
            // Throws only on the second tick, so exactly one message box appears and the frames
            // after it still run.
            if (Tick == 2)
                throw std::runtime_error("Image 'Nothing' not found");
        }
    };
    TGameDriver game;
    new TFaulty(&Form1->DXSpriteEngine1.Engine);
    game.RunFrames(3);
    ASSERT_EQ(game.Platform.messageBoxes().size(), 1u);
    EXPECT_EQ(game.Platform.messageBoxes()[0].second, "Image 'Nothing' not found");
    EXPECT_EQ(G.FrameCounter, 4);
}

} // namespace
