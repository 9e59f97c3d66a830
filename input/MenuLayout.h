#pragma once

#include "sprites/Rect.h"

#include <array>
#include <string_view>

// Where the menu widgets stand on the 800 x 600 screen. The menu pictures are drawn to fit these
// places, and a button's click area follows its picture's size.
namespace MenuLayout {

struct TPlace {
    std::string_view Picture;
    int X;
    int Y;
};

// Inclusive pixel ranges Left .. Right + W and Top .. Bottom + H, W x H being the size of the
// button's picture (0 x 0 for areas of a fixed size). Where areas overlap, the later button of a
// screen takes the click.
struct THitArea {
    int Left;
    int Top;
    int Right;
    int Bottom;

    constexpr bool Hits(int x, int y, int w = 0, int h = 0) const {
        return x >= Left && x <= Right + w && y >= Top && y <= Bottom + h;
    }
};

struct TButton {
    TPlace Place;
    THitArea Hit;
};

inline constexpr std::string_view Background = "FonMenu"; // at (0, 0)

// Layers: backgrounds under panels under buttons, help pages and the battle, under question
// boxes and the tick box.
inline constexpr int BackgroundZ = -10;
inline constexpr int PanelZ = -5;
inline constexpr int ButtonZ = 0;
inline constexpr int AskBoxZ = 11;

// The panel of each sub-screen, drawn over the background at one place.
inline constexpr int PanelX = 201;
inline constexpr int PanelY = 108;
inline constexpr std::string_view OptionsPanel = "FonOpt";
inline constexpr std::string_view HiScoresPanel = "FonHScr";
inline constexpr std::string_view HelpPanel = "FonHelp";
// Where a panel's picture keeps room for the game's texts, in its own coordinates: inside the
// rim, below the title bar.
inline constexpr TRect PanelTextArea{8, 56, 492, 472};

// A button is drawn only while selected; its background shows it unselected at the same place.
inline constexpr std::array<TButton, 6> MainButtons{{{{"Start", 243, 159}, {244, 160, 242, 158}},
                                                     {{"Opt", 243, 221}, {244, 222, 242, 220}},
                                                     {{"HScores", 243, 281}, {244, 282, 242, 280}},
                                                     {{"Help", 243, 341}, {244, 342, 242, 340}},
                                                     {{"Visit", 243, 401}, {244, 402, 242, 400}},
                                                     {{"Exit", 243, 459}, {244, 460, 242, 458}}}};
// The back button takes clicks over all of its picture, as the other screens' back buttons do.
inline constexpr std::array<TButton, 1> OptionsButtons{
    {{{"OptBack", 217, 441}, {198, 422, 236, 460}}}};
inline constexpr std::array<TButton, 3> HiScoresButtons{
    {{{"Clear", 216, 433}, {198, 414, 236, 452}},
     {{"World", 216, 481}, {198, 462, 236, 500}},
     {{"HScrBack", 217, 529}, {198, 510, 236, 548}}}};
inline constexpr std::array<TButton, 3> HelpButtons{
    {{{"Previos", 216, 433}, {198, 414, 236, 452}},
     {{"Next", 492, 433}, {473, 414, 511, 452}},
     {{"HScrBack", 217, 481}, {198, 462, 236, 500}}}};

inline constexpr TPlace AskBox{"Qtns", 170, 167};
// Between the question box's stripes, in its own coordinates.
inline constexpr TRect AskBoxTextArea{10, 30, 490, 250};

// The words of the Options rows that take the pointer, inclusive: WINDOW, FULL SCREEN, music ON and
// OFF, sound ON and OFF, and the name field.
inline constexpr THitArea WindowHit{458, 200, 551, 238};
inline constexpr THitArea FullScreenHit{554, 200, 686, 238};
inline constexpr THitArea MusicOnHit{459, 247, 506, 285};
inline constexpr THitArea MusicOffHit{508, 247, 563, 285};
inline constexpr THitArea SoundOnHit{459, 294, 506, 332};
inline constexpr THitArea SoundOffHit{508, 294, 563, 332};
inline constexpr THitArea NameFieldHit{452, 336, 684, 388};

// The answers of the questions, inclusive: YES and NO of "EXIT GAME?", OK and CANCEL of the
// others.
inline constexpr THitArea YesHit{336, 301, 394, 326};
inline constexpr THitArea NoHit{414, 301, 497, 326};
inline constexpr THitArea OkHit{241, 371, 309, 429};
inline constexpr THitArea CancelHit{461, 371, 579, 429};

// The frames around the Options rows 1 (display mode), 2 (music), 3 (sound) and 4 (name field);
// the name is written inside the fourth.
inline constexpr std::array<TRect, 4> OptionsRowFrames{
    {{472, 211, 672, 234}, {473, 258, 549, 281}, {473, 305, 549, 328}, {466, 345, 670, 379}}};
// Page n is the picture HelpPagePrefix followed by n.
inline constexpr std::string_view HelpPagePrefix = "Hlp";
inline constexpr int HelpPageCount = 6;
inline constexpr int HelpPageX = 218;
inline constexpr int HelpPageY = 167;
// Two frames, empty and ticked; clicks on its inclusive hit area toggle it.
inline constexpr TPlace SendTick{"Chk", 210, 335};
inline constexpr THitArea SendTickHit{211, 348, 232, 369};

} // namespace MenuLayout
