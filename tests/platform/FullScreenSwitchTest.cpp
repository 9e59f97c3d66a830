#include "platform/sdl/FullScreenSwitch.h"

#include <gtest/gtest.h>

namespace {

struct StateCase {
    SDL_WindowEventID event;
    bool switching;
    bool fullScreen;
    bool ours;
};

const StateCase stateCases[] = {
    {SDL_WINDOWEVENT_MAXIMIZED, false, false, false}, // the user's frame button
    {SDL_WINDOWEVENT_MAXIMIZED, true, false, true},   // leaving full screen
    {SDL_WINDOWEVENT_MAXIMIZED, true, true, true},    // entering full screen
    {SDL_WINDOWEVENT_MAXIMIZED, false, true, true},   // the desktop's late answer to entering
    {SDL_WINDOWEVENT_MINIMIZED, false, false, false},
    {SDL_WINDOWEVENT_MINIMIZED, false, true, false}, // minimised from full screen by the user
    {SDL_WINDOWEVENT_MINIMIZED, true, false, true},
    {SDL_WINDOWEVENT_FOCUS_LOST, true, true, false},
    {SDL_WINDOWEVENT_CLOSE, true, false, false},
};

TEST(FullScreenSwitch, OnlyTheUsersMaximiseAndMinimiseAreCommands) {
    for (const StateCase& c : stateCases)
        EXPECT_EQ(platform::causedByFullScreenSwitch(static_cast<Uint8>(c.event), c.switching,
                                                     c.fullScreen),
                  c.ours)
            << "event " << c.event << " switching " << c.switching << " full screen "
            << c.fullScreen;
}

} // namespace
