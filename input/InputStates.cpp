#include "InputStates.h"

#include "platform/Keys.h"

void AssignGameKeys(TKeyboardDevice& Keyboard) {
    namespace vk = platform::vk;
    TKeyAssigns& assigns = Keyboard.Assigns;
    assigns[InputUp][0] = 'W';
    assigns[InputDown][0] = 'S';
    assigns[InputLeft][0] = 'A';
    assigns[InputRight][0] = 'D';
    assigns[InputButton1][0] = vk::PageUp;
    assigns[InputButton1][2] = vk::PageDown;
    assigns[InputButton2][0] = 'H';
    assigns[InputButton2][1] = vk::Control;
}
