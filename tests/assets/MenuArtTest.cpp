/*
 * Checks the menu artwork archive against the positions and click areas in MenuLayout. The fixture
 * loads the archive once for the whole suite into a static TDXImageList, and every test reads
 * pictures from it by name. Placed turns a layout position and a picture's size into a screen
 * rectangle, and InPanel moves panel-relative rectangles to screen coordinates. The tests check
 * that pictures exist, that buttons and texts stay inside their frames, and that click areas and
 * lit buttons line up with the art.
 */
#include "input/MenuLayout.h"
#include "sprites/DXImageList.h"
#include "tools/compose/GameScreens.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace {

class MenuArt : public ::testing::Test {
  protected:
    // Prepare runs once after loading, before any test looks up pictures or reads their sizes and
    // pixels.
    static void SetUpTestSuite() {
        List = new TDXImageList;
        List->LoadFromFile(BRONTOVAR_MENU_ARCHIVE);
        List->Items.Prepare();
    }
    static void TearDownTestSuite() {
        delete List;
        List = nullptr;
    }

    // FindPicture takes a std::string, so the view is copied.
    static const TPictureCollectionItem& Picture(std::string_view name) {
        return List->Items.FindPicture(std::string(name));
    }
    // The rectangle is the picture's full size at the layout position.
    static TRect Placed(const MenuLayout::TPlace& place) {
        const auto& p = Picture(place.Picture);
        return Bounds(place.X, place.Y, p.Width(), p.Height());
    }
    static TRect PanelRect(std::string_view panel) {
        return Placed({panel, MenuLayout::PanelX, MenuLayout::PanelY});
    }

    static TDXImageList* List;
};

TDXImageList* MenuArt::List = nullptr;

// Adds the panel's screen origin to both corners, so panel-relative rectangles such as
// PanelTextArea can be compared with screen rectangles.
TRect InPanel(const TRect& r) {
    return {r.Left + MenuLayout::PanelX, r.Top + MenuLayout::PanelY, r.Right + MenuLayout::PanelX,
            r.Bottom + MenuLayout::PanelY};
}

// Edges may touch: a rectangle equal to the outer one counts as inside.
bool Inside(const TRect& inner, const TRect& outer) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

struct TScreenButtons {
    const char* Screen;
    std::string_view Panel; // empty: the main menu's background
    std::span<const MenuLayout::TButton> Buttons;
};

const TScreenButtons ButtonScreens[] = {
    {"Menu", {}, MenuLayout::MainButtons},
    {"Options", MenuLayout::OptionsPanel, MenuLayout::OptionsButtons},
    {"HiScores", MenuLayout::HiScoresPanel, MenuLayout::HiScoresButtons},
    {"Help", MenuLayout::HelpPanel, MenuLayout::HelpButtons},
};

// SendTick is the only picture expected to have two frames; every other listed picture must have
// exactly one. Each button picture on every screen, and each numbered help page from 1 to
// HelpPageCount, is added to the list.
TEST_F(MenuArt, HoldsEveryPictureTheMenusLookUpWithItsFrames) {
    std::vector<std::pair<std::string, int>> expected = {
        {std::string(MenuLayout::Background), 1},
        {std::string(MenuLayout::OptionsPanel), 1},
        {std::string(MenuLayout::HiScoresPanel), 1},
        {std::string(MenuLayout::HelpPanel), 1},
        {std::string(MenuLayout::AskBox.Picture), 1},
        {std::string(MenuLayout::SendTick.Picture), 2}};
    for (const auto& screen : ButtonScreens)
        for (const auto& button : screen.Buttons)
            expected.emplace_back(button.Place.Picture, 1);
    for (int page = 1; page <= MenuLayout::HelpPageCount; ++page)
        expected.emplace_back(std::string(MenuLayout::HelpPagePrefix) + std::to_string(page), 1);

    for (const auto& [name, frames] : expected) {
        const TPictureCollectionItem* item = List->Items.Find(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->PatternTotal(), frames) << name;
    }
    const auto& background = Picture(MenuLayout::Background);
    EXPECT_EQ(background.Width(), 800);
    EXPECT_EQ(background.Height(), 600);
    EXPECT_FALSE(background.Transparent);
}

// A click on a button's picture must select that button: no later button's click area may
// reach into it.
TEST_F(MenuArt, EveryButtonTakesTheClicksOnItsPicture) {
    for (const auto& screen : ButtonScreens) {
        std::vector<TRect> areas;
        for (const auto& button : screen.Buttons) {
            const TRect picture = Placed(button.Place);
            const auto& hit = button.Hit;
            // A button's click area is its Hit rectangle with the right and bottom edges pushed
            // out by the picture's width and height plus one.
            areas.push_back({hit.Left, hit.Top, hit.Right + picture.Width() + 1,
                             hit.Bottom + picture.Height() + 1});
        }
        // Only later buttons are checked against earlier pictures, matching the rule in the
        // comment above that no later area may reach into an earlier button.
        for (size_t k = 0; k < areas.size(); ++k)
            for (size_t later = k + 1; later < areas.size(); ++later)
                EXPECT_FALSE(OverlapRect(Placed(screen.Buttons[k].Place), areas[later]))
                    << screen.Screen << ": " << screen.Buttons[later].Place.Picture
                    << " takes clicks on " << screen.Buttons[k].Place.Picture;
    }
}

// The main menu screen has no panel and is skipped. Each panel must cover all main-menu buttons so
// none shows through, and keep its own buttons inside its text area.
TEST_F(MenuArt, PanelsHideTheMainMenuAndHoldTheirOwnButtons) {
    const TRect screenRect{0, 0, 800, 600};
    for (const auto& screen : ButtonScreens) {
        if (screen.Panel.empty())
            continue;
        const TRect panel = PanelRect(screen.Panel);
        EXPECT_TRUE(Inside(panel, screenRect)) << screen.Panel;
        EXPECT_TRUE(Inside(InPanel(MenuLayout::PanelTextArea), panel)) << screen.Panel;
        for (const auto& button : MenuLayout::MainButtons)
            EXPECT_TRUE(Inside(Placed(button.Place), panel))
                << screen.Panel << " leaves " << button.Place.Picture << " in view";
        for (const auto& button : screen.Buttons)
            EXPECT_TRUE(Inside(Placed(button.Place), InPanel(MenuLayout::PanelTextArea)))
                << button.Place.Picture << " outside " << screen.Panel;
    }
}

// Every help page must fit the panel's text area, and its bottom must not pass the top of any help
// button.
TEST_F(MenuArt, HelpPagesFillTheWellAboveTheButtons) {
    const TRect well = InPanel(MenuLayout::PanelTextArea);
    for (int page = 1; page <= MenuLayout::HelpPageCount; ++page) {
        const TRect rect = Placed({std::string(MenuLayout::HelpPagePrefix) + std::to_string(page),
                                   MenuLayout::HelpPageX, MenuLayout::HelpPageY});
        EXPECT_TRUE(Inside(rect, well)) << page;
        for (const auto& button : MenuLayout::HelpButtons)
            EXPECT_LE(rect.Bottom, button.Place.Y) << page;
    }
}

TEST_F(MenuArt, TickBoxFillsItsClickArea) {
    const auto& tick = Picture(MenuLayout::SendTick.Picture);
    // The click area in the picture's own coordinates.
    const auto& hit = MenuLayout::SendTickHit;
    // The Hit rectangle includes its right and bottom edges, so adding 1 makes it half-open.
    // Subtracting the tick's position moves it into the picture's coordinates.
    const TRect area{hit.Left - MenuLayout::SendTick.X, hit.Top - MenuLayout::SendTick.Y,
                     hit.Right + 1 - MenuLayout::SendTick.X,
                     hit.Bottom + 1 - MenuLayout::SendTick.Y};
    ASSERT_TRUE(Inside(area, Bounds(0, 0, tick.Width(), tick.Height())));
    // For each frame, the four corner pixels of the area are read at that frame's PatternRect
    // offset and must be opaque.
    for (int frame = 0; frame < tick.PatternTotal(); ++frame) {
        const TRect r = tick.PatternRect(frame);
        for (const auto& [x, y] : {std::pair{area.Left, area.Top},
                                   {area.Right - 1, area.Top},
                                   {area.Left, area.Bottom - 1},
                                   {area.Right - 1, area.Bottom - 1}})
            EXPECT_TRUE(tick.Opaque(tick.Picture->Pixel(r.Left + x, r.Top + y)))
                << "frame " << frame << " at " << x << "," << y;
    }
}

TEST_F(MenuArt, TheGamesTextsStayInsideTheirFrames) {
    EXPECT_TRUE(
        Inside(MenuLayout::AskBoxTextArea, Bounds(0, 0, Picture(MenuLayout::AskBox.Picture).Width(),
                                                  Picture(MenuLayout::AskBox.Picture).Height())));
    // ShootMenuScreens must produce 16 shots, and every problem TextsOutsideFrames reports becomes
    // its own failure.
    const std::vector<TScreenShot> shots = ShootMenuScreens(BRONTOVAR_GAME_DIR);
    EXPECT_EQ(shots.size(), 16u);
    for (const TScreenShot& shot : shots)
        for (const std::string& problem : TextsOutsideFrames(shot))
            ADD_FAILURE() << problem;
}

// Where the brightness jumps: the outlines of plates and letters, whatever their colours.
bool Edge(const TSurface& s, int x, int y) {
    auto luma = [&](int px, int py) {
        const uint32_t c = s.Pixel(px, py);
        // Brightness weights red, green and blue by 299, 587 and 114 thousandths, reading the
        // pixel as 0xRRGGBB. For example, pure white gives (299 + 587 + 114) * 255 / 1000 = 255.
        return static_cast<int>(
            (299 * ((c >> 16) & 0xFF) + 587 * ((c >> 8) & 0xFF) + 114 * (c & 0xFF)) / 1000);
    };
    const int here = luma(x, y);
    // The summed jump to the right and lower neighbours must exceed 60. Black beside white gives
    // 255, which counts; a change of 30 each way gives 60, which does not.
    return std::abs(luma(x + 1, y) - here) + std::abs(luma(x, y + 1) - here) > 60;
}

// The lit button must cover its unlit self exactly: its outlines meet the background's best
// where the game puts it, not a few pixels off.
TEST_F(MenuArt, EveryButtonLiesOverItsOwnUnlitFace) {
    // Offsets range from -3 to 3 on each axis, so 49 placements are scored, including the one
    // where the game puts the button.
    constexpr int Shift = 3;
    for (const auto& screen : ButtonScreens) {
        const auto& ground = Picture(screen.Panel.empty() ? MenuLayout::Background : screen.Panel);
        // Button positions are in screen coordinates. Subtracting the panel origin gives the
        // position inside the panel picture, or inside the 800x600 background for the main menu.
        const int originX = screen.Panel.empty() ? 0 : MenuLayout::PanelX;
        const int originY = screen.Panel.empty() ? 0 : MenuLayout::PanelY;
        for (const auto& button : screen.Buttons) {
            const TSurface& lit = *Picture(button.Place.Picture).Picture;
            const int x0 = button.Place.X - originX;
            const int y0 = button.Place.Y - originY;
            // Each cell counts the lit button's edge pixels that fall on an edge of the ground at
            // that offset. The loops stop one short of the width and height because Edge reads the
            // pixel to the right and below.
            int matches[2 * Shift + 1][2 * Shift + 1] = {};
            for (int y = 0; y < lit.Height() - 1; ++y)
                for (int x = 0; x < lit.Width() - 1; ++x) {
                    if (!Edge(lit, x, y))
                        continue;
                    for (int dy = -Shift; dy <= Shift; ++dy)
                        for (int dx = -Shift; dx <= Shift; ++dx)
                            matches[dy + Shift][dx + Shift] +=
                                Edge(*ground.Picture, x0 + x + dx, y0 + y + dy);
                }
            // The true position must strictly beat all 48 shifted ones; a tie counts as a failure.
            const int inPlace = matches[Shift][Shift];
            for (int dy = -Shift; dy <= Shift; ++dy)
                for (int dx = -Shift; dx <= Shift; ++dx)
                    if (dx != 0 || dy != 0) {
                        EXPECT_GT(inPlace, matches[dy + Shift][dx + Shift])
                            << screen.Screen << ": " << button.Place.Picture << " fits better "
                            << dx << "," << dy << " away";
                    }
        }
    }
}

} // namespace
