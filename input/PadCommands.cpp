/*
 * Maps released pad buttons to key releases and posts them through the platform. It uses the
 * battle table on the battle screen and the menu table everywhere else.
 */
#include "PadCommands.h"

#include "platform/Keys.h"
#include "shell/Form1.h"
#include "shell/GameState.h"

namespace {

namespace vk = platform::vk;
using platform::PadButton;

// The key a button stands for; 0 for none.
int MenuKeyFor(PadButton Button) {
    switch (Button) {
    case PadButton::DPadUp:
        return vk::Up;
    case PadButton::DPadDown:
        return vk::Down;
    case PadButton::DPadLeft:
        return vk::Left;
    case PadButton::DPadRight:
        return vk::Right;
    case PadButton::South:
        return vk::Return;
    case PadButton::East:
        return vk::Escape;
    default:
        return 0;
    }
}

int BattleKeyFor(PadButton Button) {
    return Button == PadButton::Start ? vk::Escape : 0;
}

} // namespace

void PadButtonReleased(PadButton Button) {
    // A button with no key in the current table maps to 0, so nothing is posted for it.
    const int key = G.CurrentScreen == "Game" ? BattleKeyFor(Button) : MenuKeyFor(Button);
    if (key != 0)
        Form1->Platform.postKeyUp(key);
}
