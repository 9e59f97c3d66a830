/*
 * Describes each menu screen as data for ScreenComposer to draw and check: pictures with places
 * and frames, texts at fixed coordinates with sample values, and outlines. Each builder starts
 * from the menu background, adds a panel and lit buttons from MenuLayout, then texts whose frames
 * are the panel or question box text areas moved to screen coordinates. MenuScreens lists them in
 * the same order and under the same names as the shots GameScreens takes.
 */
#include "MenuScreens.h"

#include "input/MenuLayout.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr TColor White = RGB(255, 255, 255);
constexpr TColor Red = RGB(255, 0, 0);
constexpr TColor Orange = RGB(255, 153, 0);

TRect Offset(const TRect& r, int x, int y) {
    return {r.Left + x, r.Top + y, r.Right + x, r.Bottom + y};
}

// The text areas are given in picture coordinates; these move them to screen coordinates.
const TRect PanelArea = Offset(PanelTextArea, MenuLayout::PanelX, MenuLayout::PanelY);
const TRect AskBoxArea = Offset(AskBoxTextArea, MenuLayout::AskBox.X, MenuLayout::AskBox.Y);

TScreenPicture At(const MenuLayout::TPlace& place, int frame = 0) {
    return {std::string(place.Picture), place.X, place.Y, frame};
}

TScreenPicture Panel(std::string_view name) {
    return {std::string(name), MenuLayout::PanelX, MenuLayout::PanelY, 0};
}

TScreenText Arial(int x, int y, int size, bool bold, TColor color, std::string text,
                  const TRect& frame) {
    return {x, y, "Arial", size, bold, color, std::move(text), frame};
}

// snprintf truncates into the 32-byte buffer rather than overflowing it.
std::string Format(const char* format, int value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

TMenuScreen MainMenu() {
    TMenuScreen s{"menu", {{std::string(MenuLayout::Background)}}, {}, {}};
    // Only the first main button is lit.
    s.Pictures.push_back(At(MenuLayout::MainButtons[0].Place));
    return s;
}

// Not a screen of the game: every button lit at once, to see each one cover its label.
TMenuScreen MainMenuAllLit() {
    TMenuScreen s{"menu-all-lit", {{std::string(MenuLayout::Background)}}, {}, {}};
    for (const auto& button : MenuLayout::MainButtons)
        s.Pictures.push_back(At(button.Place));
    return s;
}

TMenuScreen Options(int menuIndex) {
    TMenuScreen s{"options-" + std::to_string(menuIndex),
                  {{std::string(MenuLayout::Background)}, Panel(MenuLayout::OptionsPanel)},
                  {},
                  {}};
    // Row 5 lights the first options button; rows 1 to 4 get a 3-pixel orange outline instead.
    if (menuIndex == 5)
        s.Pictures.push_back(At(MenuLayout::OptionsButtons[0].Place));
    // Windowed, music on, sound off: white texts first, then the orange ones.
    const TRect& a = PanelArea;
    s.Texts = {
        Arial(550, 214, 11, true, White, "/", a),
        Arial(505, 261, 11, true, White, "/", a),
        Arial(505, 308, 11, true, White, "/", a),
        Arial(561, 214, 11, true, White, "FULL SCREEN", a),
        Arial(516, 261, 11, true, White, "OFF", a),
        Arial(478, 308, 11, true, White, "ON", a),
        Arial(477, 214, 11, true, Orange, "WINDOW", a),
        Arial(478, 261, 11, true, Orange, "ON", a),
        Arial(516, 308, 11, true, Orange, "OFF", a),
        Arial(474, 350, 14, false, Orange, menuIndex == 4 ? "Wolfhound|" : "Wolfhound",
              {466, 345, 670, 379}),
    };
    const TRect rows[] = {
        {472, 211, 672, 234}, {473, 258, 549, 281}, {473, 305, 549, 328}, {466, 345, 670, 379}};
    // Row 5 has no entry in rows, so it gets no outline.
    if (menuIndex >= 1 && menuIndex <= 4)
        s.Outlines.push_back({rows[menuIndex - 1], Orange, 3});
    return s;
}

void AddScoreTable(TMenuScreen& s) {
    const char* names[] = {"Ironclad",  "Wolfhound", "Gunner",    "Kestrel",   "Sergeant",
                           "Anonymous", "Anonymous", "Anonymous", "Anonymous", "Anonymous"};
    const int scores[] = {48210, 12940, 3370, 860, 140, 50, 40, 30, 20, 10};
    for (int k = 1; k <= 10; ++k) {
        // Row 1 sits at 197 and later rows 21 apart from 219: k = 2 gives 219, k = 10 gives 387.
        const int y = k == 1 ? 197 : 21 * k + 177;
        // "10" is one digit wider, so it gets one space less and starts at x 230 instead of 235.
        const std::string rank = k == 10 ? "10       " : std::to_string(k) + "        ";
        char name[16];
        // The top name is cut to 11 characters and the rest to 12; the 16-byte buffer holds 12
        // plus the terminator.
        std::snprintf(name, sizeof name, k == 1 ? "%.11s" : "%.12s", names[k - 1]);
        const TColor color = k == 1 ? Red : Orange;
        s.Texts.push_back(Arial(k == 10 ? 230 : 235, y, 12, true, color, rank + name, PanelArea));
        // %10d right-aligns every score in ten characters, so the column ends level.
        s.Texts.push_back(Arial(525, y, 12, true, color, Format("%10d", scores[k - 1]), PanelArea));
    }
}

TMenuScreen HiScores() {
    TMenuScreen s{"hiscores",
                  {{std::string(MenuLayout::Background)}, Panel(MenuLayout::HiScoresPanel)},
                  {},
                  {}};
    s.Pictures.push_back(At(MenuLayout::HiScoresButtons[2].Place));
    AddScoreTable(s);
    return s;
}

TMenuScreen Help(int page) {
    TMenuScreen s{"help-" + std::to_string(page),
                  {{std::string(MenuLayout::Background)}, Panel(MenuLayout::HelpPanel)},
                  {},
                  {}};
    s.Pictures.push_back({std::string(MenuLayout::HelpPagePrefix) + std::to_string(page),
                          MenuLayout::HelpPageX, MenuLayout::HelpPageY, 0});
    // Button 1 is lit on every page but the last, button 0 on the last.
    s.Pictures.push_back(
        At(MenuLayout::HelpButtons[page < MenuLayout::HelpPageCount ? 1 : 0].Place));
    return s;
}

void AddOkCancel(TMenuScreen& s) {
    s.Texts.push_back(Arial(260, 397, 12, true, Orange, "OK", AskBoxArea));
    s.Texts.push_back(Arial(487, 397, 12, true, White, "CANCEL", AskBoxArea));
}

TMenuScreen ExitQuestion() {
    TMenuScreen s{"exit",
                  {{std::string(MenuLayout::Background)},
                   At(MenuLayout::MainButtons[5].Place),
                   At(MenuLayout::AskBox)},
                  {},
                  {}};
    s.Texts = {Arial(315, 250, 20, true, White, "EXIT GAME?", AskBoxArea),
               Arial(335, 300, 20, true, Orange, "YES", AskBoxArea),
               Arial(397, 300, 20, true, White, "/ NO", AskBoxArea)};
    return s;
}

TMenuScreen ClearQuestion() {
    TMenuScreen s{"clear",
                  {{std::string(MenuLayout::Background)},
                   Panel(MenuLayout::HiScoresPanel),
                   At(MenuLayout::HiScoresButtons[0].Place),
                   At(MenuLayout::AskBox)},
                  {},
                  {}};
    s.Texts.push_back(
        Arial(200, 280, 16, false, Red, "Do you want to clear the High Score Table?", AskBoxArea));
    AddOkCancel(s);
    return s;
}

TMenuScreen NameEntry(bool haveBattleBackground) {
    TMenuScreen s{"entername",
                  {{haveBattleBackground ? "FonGame" : std::string(MenuLayout::Background)},
                   At(MenuLayout::AskBox),
                   At(MenuLayout::SendTick, 1)},
                  {},
                  {}};
    const TRect screen{0, 0, 800, 600};
    // The score and level at the top lie outside the question box, so the whole screen is their
    // frame.
    s.Texts = {Arial(225, 15, 12, false, White, Format("%8d", 12940), screen),
               Arial(70, 15, 12, false, White, Format("%3d", 7), screen),
               Arial(295, 210, 15, true, White, Format("Your Scores is %8d", 12940), AskBoxArea),
               Arial(305, 260, 13, true, White, "Please Enter Your Name", AskBoxArea),
               Arial(330, 290, 16, true, Orange, "Wolfhound|", AskBoxArea),
               Arial(245, 350, 12, true, White, "Send the result to World's Highscores page?",
                     AskBoxArea)};
    AddOkCancel(s);
    return s;
}

TMenuScreen GameOver(bool haveBattleBackground) {
    TMenuScreen s{"gameover",
                  {{haveBattleBackground ? "FonGame" : std::string(MenuLayout::Background)},
                   At(MenuLayout::AskBox)},
                  {},
                  {}};
    s.Texts = {Arial(285, 270, 25, true, Orange, "GAME OVER", AskBoxArea)};
    return s;
}

} // namespace

std::vector<TMenuScreen> MenuScreens(bool haveBattleBackground) {
    // The order matches the shots GameScreens takes, so screens and shots can be compared one by
    // one.
    std::vector<TMenuScreen> screens{MainMenu(), MainMenuAllLit(), Options(1),
                                     Options(4), Options(5),       HiScores()};
    for (int page = 1; page <= MenuLayout::HelpPageCount; ++page)
        screens.push_back(Help(page));
    screens.push_back(ExitQuestion());
    screens.push_back(ClearQuestion());
    screens.push_back(NameEntry(haveBattleBackground));
    screens.push_back(GameOver(haveBattleBackground));
    return screens;
}
