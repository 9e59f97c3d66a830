#pragma once

#include "DeviceInput.h"
#include "Events.h"
#include "Keys.h"

#include <array>
#include <deque>

namespace platform {

// The one place that decides what the game hears of the keyboard, the mouse and the focus, so the
// real window and the headless twin behave alike: device input goes in, game events queue up in
// order, and the held keys are remembered.
//
// - A key without a virtual-key code is ignored.
// - A key is held from its press to its release. Only releases are reported, and only while the
//   window has the keyboard; presses without it go to whichever window has it.
// - A game pad's button releases are reported like keys, only while the window has the keyboard.
// - Losing the focus lets go of every held key and of a pending left press, and the game is not
//   told of those releases: an inactive window hears no keys.
// - A left press and release both over the picture make a Click, queued before the MouseUp.
// - The wheel reports where the pointer last was.
class InputRules {
  public:
    // Clicks count only over the picture.
    void setPictureSize(int width, int height);
    // For a device whose keyboard can go before its focus-lost report is taken (SDL makes up
    // releases for the held keys and queues them ahead of the report).
    void setKeyboardFocus(bool focused) { FKeyboardFocus = focused; }

    void take(const Incoming& incoming);
    void apply(const DeviceInput& input);
    // A release the program posts itself: it queues up like a real one, the held keys untouched.
    void postKeyUp(int virtualKey);
    // A modal box was open: the window was not the active one meanwhile, so the game hears the
    // focus go and come back, and nothing held before the box stays held.
    void modalBoxClosed();

    bool pending() const { return !FReady.empty(); }
    bool next(Event& out);

    bool isDown(int virtualKey) const;
    // Held state set at once, without an event: a test's starting position.
    void setDown(int virtualKey, bool down);

  private:
    void key(const DeviceInput& input);
    void button(const DeviceInput& input);
    bool overPicture(int x, int y) const;

    std::deque<Event> FReady;
    std::array<bool, vk::Count> FDown{};
    int FPictureWidth = 0;
    int FPictureHeight = 0;
    bool FKeyboardFocus = true;
    bool FLeftPressed = false; // over the picture, so its release may still click
    int FPointerX = 0;
    int FPointerY = 0;
};

} // namespace platform
