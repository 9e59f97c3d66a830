#pragma once

#include "platform/Events.h"
#include "platform/Keys.h"

#include <SDL_events.h>

#include <array>
#include <deque>

namespace platform {

// Turns SDL's events into the game's, remembering what that needs: which keys are down,
// whether a left press may still become a click, where the pointer last was.
class SdlEventTranslator {
  public:
    // Appends what the SDL event means to the game: nothing, one event, or a click and its
    // button release.
    void translate(const SDL_Event& sdl, std::deque<Event>& out);
    bool isDown(int virtualKey) const;
    // Clicks count only over the picture.
    void setPictureSize(int width, int height);
    // Whether the window has the keyboard now. Losing it releases every held key, and the
    // game is not told of those releases: an inactive window hears no keys.
    void setKeyboardFocus(bool focused) { FKeyboardFocus = focused; }

  private:
    void translateWindow(const SDL_WindowEvent& window, std::deque<Event>& out);
    void translateButton(const SDL_MouseButtonEvent& button, bool down, std::deque<Event>& out);

    std::array<bool, vk::Count> FDown{};
    int FPictureWidth = 0;
    int FPictureHeight = 0;
    bool FLeftPressed = false;
    bool FKeyboardFocus = true;
    int FPointerX = 0;
    int FPointerY = 0;
};

} // namespace platform
