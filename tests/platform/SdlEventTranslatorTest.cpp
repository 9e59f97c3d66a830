#include "platform/sdl/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

using platform::Event;
using platform::EventType;
using platform::MouseButton;

SDL_Event key(Uint32 type, SDL_Keycode symbol, SDL_Scancode position, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = symbol;
    e.key.keysym.scancode = position;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

SDL_Event wheel(int y, Uint32 direction) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = direction;
    return e;
}

SDL_Event window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

class SdlEventTranslatorTest : public ::testing::Test {
  protected:
    SdlEventTranslatorTest() { translator.setPictureSize(800, 600); }

    std::vector<Event> feed(std::initializer_list<SDL_Event> events) {
        std::deque<Event> out;
        for (const SDL_Event& e : events)
            translator.translate(e, out);
        return {out.begin(), out.end()};
    }

    static std::vector<EventType> types(const std::vector<Event>& events) {
        std::vector<EventType> result;
        for (const Event& e : events)
            result.push_back(e.type);
        return result;
    }

    platform::SdlEventTranslator translator;
};

TEST_F(SdlEventTranslatorTest, OnlyKeyReleasesWithACodeBecomeEvents) {
    const auto events = feed({key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A),
                              key(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A, KMOD_LALT),
                              key(SDL_KEYUP, SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN)});
    ASSERT_EQ(types(events), std::vector{EventType::KeyUp});
    EXPECT_EQ(events[0].key, 'A');
    EXPECT_TRUE(events[0].alt);
}

TEST_F(SdlEventTranslatorTest, KeysStayDownUntilReleasedOrFocusIsLost) {
    feed({key(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT),
          key(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE)});
    EXPECT_TRUE(translator.isDown(platform::vk::Left));
    feed({key(SDL_KEYUP, SDLK_LEFT, SDL_SCANCODE_LEFT)});
    EXPECT_FALSE(translator.isDown(platform::vk::Left));
    EXPECT_TRUE(translator.isDown(platform::vk::Space));
    feed({window(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_FALSE(translator.isDown(platform::vk::Space));
    EXPECT_FALSE(translator.isDown(-1));
    EXPECT_FALSE(translator.isDown(platform::vk::Count));
}

TEST_F(SdlEventTranslatorTest, ReleasesMadeUpWhenFocusGoesAreNotReported) {
    feed({key(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE)});
    translator.setKeyboardFocus(false);
    EXPECT_TRUE(feed({key(SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE)}).empty());
    EXPECT_FALSE(translator.isDown(platform::vk::Escape));
    translator.setKeyboardFocus(true);
    EXPECT_EQ(feed({key(SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE)}).size(), 1u);
}

TEST_F(SdlEventTranslatorTest, LeftReleaseOverThePictureClicksBeforeTheRelease) {
    const auto events = feed({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
                              button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 799, 599)});
    ASSERT_EQ(types(events),
              (std::vector{EventType::MouseDown, EventType::Click, EventType::MouseUp}));
    EXPECT_EQ(events[1].x, 799);
    EXPECT_EQ(events[1].y, 599);
    EXPECT_EQ(events[2].button, MouseButton::Left);
}

TEST_F(SdlEventTranslatorTest, NoClickWithoutPressOrOutsideThePicture) {
    const auto events = feed({button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10),
                              button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10),
                              button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 800, 10),
                              button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10),
                              button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 10),
                              button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 10, 10)});
    EXPECT_EQ(types(events),
              (std::vector{EventType::MouseUp, EventType::MouseDown, EventType::MouseUp,
                           EventType::MouseDown, EventType::MouseUp}));
    EXPECT_EQ(events[3].button, MouseButton::Right);
}

TEST_F(SdlEventTranslatorTest, PointerMotionAndWheel) {
    const auto events = feed({motion(300, 200, -4, 5), wheel(2, SDL_MOUSEWHEEL_NORMAL),
                              wheel(1, SDL_MOUSEWHEEL_FLIPPED), wheel(0, SDL_MOUSEWHEEL_NORMAL)});
    ASSERT_EQ(types(events),
              (std::vector{EventType::MouseMove, EventType::MouseWheel, EventType::MouseWheel}));
    EXPECT_EQ(events[0].x, 300);
    EXPECT_EQ(events[0].y, 200);
    EXPECT_EQ(events[0].dx, -4);
    EXPECT_EQ(events[0].dy, 5);
    EXPECT_EQ(events[1].wheel, 2);
    EXPECT_EQ(events[1].x, 300);
    EXPECT_EQ(events[1].y, 200);
    EXPECT_EQ(events[2].wheel, -1);
}

TEST_F(SdlEventTranslatorTest, WindowAndSessionEvents) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const auto events =
        feed({window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_FOCUS_LOST),
              window(SDL_WINDOWEVENT_CLOSE), window(SDL_WINDOWEVENT_MINIMIZED),
              window(SDL_WINDOWEVENT_MAXIMIZED), window(SDL_WINDOWEVENT_MOVED), quit});
    ASSERT_EQ(types(events),
              (std::vector{EventType::FocusGained, EventType::FocusLost, EventType::CloseRequest,
                           EventType::SysCommand, EventType::SysCommand, EventType::Quit}));
    EXPECT_EQ(events[3].command, platform::SC_MINIMIZE);
    EXPECT_EQ(events[4].command, platform::SC_MAXIMIZE);
}

} // namespace
