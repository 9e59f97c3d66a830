#include "platform/sdl/SdlPlatform.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace {

// A terminal's Ctrl+C and the ending session's SIGTERM must reach the game as Quit, so it can end
// cleanly, even when the environment asks SDL to leave signals alone.
TEST(SdlPlatform, SignalsToEndBecomeQuit) {
    setenv("SDL_VIDEODRIVER", "dummy", 1); // no window is opened
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    for (const int endSignal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(endSignal);
        const std::unique_ptr<platform::Platform> machine = platform::createSdlPlatform();
        std::raise(endSignal);
        platform::Event e;
        ASSERT_TRUE(machine->wait(e, 5000));
        EXPECT_EQ(e.type, platform::EventType::Quit);
    }
}

} // namespace
