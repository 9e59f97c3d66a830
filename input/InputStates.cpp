/*
 * Writes the game's own keys into chosen slots of the keyboard's assignment table and leaves every
 * other slot of each state as it was.
 */
#include "InputStates.h"

#include "platform/Keys.h"

void AssignGameKeys(TKeyboardDevice& Keyboard) {
    namespace vk = platform::vk;
    TKeyAssigns& assigns = Keyboard.Assigns;
    assigns[isUp][0] = 'W';
    assigns[isDown][0] = 'S';
    assigns[isLeft][0] = 'A';
    assigns[isRight][0] = 'D';
    assigns[isButton1][0] = vk::PageUp;
    assigns[isButton1][2] = vk::PageDown;
    assigns[isButton2][0] = 'H';
    assigns[isButton2][1] = vk::Control;
}
