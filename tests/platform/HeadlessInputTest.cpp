/*
 * Drives the headless platform with input scheduled at fixed millisecond times and checks what the
 * game then receives. The main test replays one script both into HeadlessPlatform and, one time
 * group after another, into a bare InputRules, and requires the same events and the same held keys
 * at every time. Smaller tests cover the clock moving on an empty wait, events injected unchanged,
 * a message box taking the focus, the joystick state, and the split between holding a key and
 * posting its release.
 */
#include "GameEvents.h"

#include "platform/InputRules.h"
#include "platform/Keys.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::DeviceInput;
using platform::Event;
using platform::EventType;
using platform::HeadlessPlatform;
using platform::MouseButton;
namespace vk = platform::vk;

constexpr auto Left = MouseButton::Left;

// One scripted input and the platform time, in milliseconds, at which it becomes due.
struct Step {
    uint32_t time;
    DeviceInput input;
};

// Schedules a step through the call a test would write for it.
void schedule(HeadlessPlatform& headless, const Step& step) {
    // Kinds that have their own scheduling call go through it, so both those calls and the generic
    // input() are exercised; in this script, motion and wheel take the default path.
    const DeviceInput& in = step.input;
    switch (in.kind) {
    case DeviceInput::Kind::KeyDown:
        return headless.pressKey(step.time, in.key);
    case DeviceInput::Kind::KeyUp:
        return headless.releaseKey(step.time, in.key, in.alt);
    case DeviceInput::Kind::ButtonDown:
        return headless.pressButton(step.time, in.button, in.x, in.y);
    case DeviceInput::Kind::ButtonUp:
        return headless.releaseButton(step.time, in.button, in.x, in.y);
    case DeviceInput::Kind::FocusLost:
        return headless.loseFocus(step.time);
    case DeviceInput::Kind::FocusGained:
        return headless.gainFocus(step.time);
    case DeviceInput::Kind::PadButtonUp:
        return headless.releasePadButton(step.time, in.pad);
    default:
        return headless.input(step.time, in);
    }
}

// The keys held now, on the headless platform or on a bare set of rules.
template <class Keys> std::vector<int> heldKeys(Keys& keys) {
    std::vector<int> held;
    for (int key = 0; key < vk::Count; ++key)
        if (keys.isDown(key))
            held.push_back(key);
    return held;
}

TEST(HeadlessInput, ScriptedInputGivesWhatTheWindowsRulesGiveAtItsTime) {
    // Steps at the same time are taken together; the script is in time order.
    const std::vector<Step> script = {
        {100, DeviceInput::keyDown(vk::Left)},
        {100, DeviceInput::keyDown(vk::Space)},
        {150, DeviceInput::keyUp(vk::Space, true)},
        {160, DeviceInput::padButtonUp(platform::PadButton::East)},
        {200, DeviceInput::buttonDown(Left, 400, 300)},
        {220, DeviceInput::motion(410, 305, 10, 5)},
        {230, DeviceInput::wheel(-2)},
        {250, DeviceInput::buttonUp(Left, 410, 305)},
        {300, DeviceInput::keyDown(0)},
        {300, DeviceInput::buttonDown(Left, 1, 1)},
        {400, DeviceInput::focusLost()},
        {450, DeviceInput::keyDown('A')},
        {455, DeviceInput::padButtonUp(platform::PadButton::Start)},
        {460, DeviceInput::keyUp(vk::Left)},
        {470, DeviceInput::buttonUp(Left, 1, 1)},
        {500, DeviceInput::focusGained()},
        {510, DeviceInput::keyDown('B')},
    };
    HeadlessPlatform headless;
    headless.open("input", 800, 600);
    // The reference gets the same 800x600 picture as the window, because a click depends on the
    // press and the release lying inside the picture.
    platform::InputRules reference;
    reference.setPictureSize(800, 600);
    for (const Step& step : script)
        schedule(headless, step);

    std::vector<Event> all;
    for (size_t next = 0; next < script.size();) {
        const uint32_t time = script[next].time;
        SCOPED_TRACE(time);
        Event e;
        // The wait runs to one millisecond short of the group's time and must deliver nothing. At
        // the start the clock is 0, so for time 100 the wait is 99 ms; later the clock sits at the
        // previous group's time, so for 150 after 100 it is 49 ms.
        ASSERT_FALSE(headless.wait(e, time - 1 - headless.milliseconds())); // not before its time
        EXPECT_EQ(heldKeys(headless), heldKeys(reference));

        for (; next < script.size() && script[next].time == time; ++next)
            reference.apply(script[next].input);
        std::vector<Event> expected;
        while (reference.next(e))
            expected.push_back(e);
        std::vector<Event> got;
        // The one-millisecond wait reaches the due time and yields the first event, and poll then
        // takes the rest already due. At 100 the two presses yield no event, so the wait returns
        // false and got stays empty, yet the clock still reaches 100.
        if (headless.wait(e, 1)) {
            got.push_back(e);
            while (headless.poll(e))
                got.push_back(e);
        }
        EXPECT_EQ(headless.milliseconds(), time);
        EXPECT_EQ(got, expected);
        EXPECT_EQ(heldKeys(headless), heldKeys(reference));
        all.insert(all.end(), got.begin(), got.end());
    }

    // Presses never appear as events. The wheel at 230 takes the position of the earlier motion,
    // 410,305. The press at 1,1 gives no click because the focus was lost before its release. The
    // pad Start and the Left release, both while unfocused, are not reported.
    EXPECT_EQ(all, (std::vector{platform::keyUpEvent(vk::Space, true),
                                platform::padEvent(platform::PadButton::East),
                                platform::mouseEvent(EventType::MouseDown, Left, 400, 300),
                                platform::moveEvent(410, 305, 10, 5),
                                platform::wheelEvent(-2, 410, 305), platform::clickEvent(410, 305),
                                platform::mouseEvent(EventType::MouseUp, Left, 410, 305),
                                platform::mouseEvent(EventType::MouseDown, Left, 1, 1),
                                platform::ofType(EventType::FocusLost),
                                platform::mouseEvent(EventType::MouseUp, Left, 1, 1),
                                platform::ofType(EventType::FocusGained)}));
    // Left was let go at the focus loss and 'A' came while unfocused, so only 'B', pressed after
    // the focus returned, is held.
    EXPECT_EQ(heldKeys(headless), std::vector{int{'B'}});
}

TEST(HeadlessInput, WaitingForNothingTheGameHearsStillMovesTheClock) {
    HeadlessPlatform headless;
    headless.pressKey(30, 'W');
    headless.releaseKey(80, 'W');
    Event e;
    // The release is due at 80, so a 50 ms wait ends empty with the clock at 50, and 'W', due at
    // 30, is already held even though its press gave no event.
    EXPECT_FALSE(headless.wait(e, 50));
    EXPECT_EQ(headless.milliseconds(), 50u);
    EXPECT_TRUE(headless.isDown('W'));
    // This wait stops at 80, when the release arrives, not at the 150 the timeout allows.
    ASSERT_TRUE(headless.wait(e, 100));
    EXPECT_EQ(headless.milliseconds(), 80u);
    EXPECT_EQ(e, platform::keyUpEvent('W'));
    EXPECT_FALSE(headless.isDown('W'));
}

TEST(HeadlessInput, ScriptedEventsReachTheGameAsTheyAre) {
    HeadlessPlatform headless;
    headless.open("input", 800, 600);
    const std::vector<Event> events = {
        platform::ofType(EventType::CloseRequest), platform::sysCommandEvent(platform::SC_MINIMIZE),
        platform::moveEvent(5, 6, 1, 1),           platform::clickEvent(900, 900),
        platform::keyUpEvent(vk::Escape),          platform::ofType(EventType::Quit)};
    // All six events are due at time 10 and come out in scheduling order, unchanged; the click at
    // 900,900 passes even though it lies outside the 800x600 picture.
    for (const Event& event : events)
        headless.at(10, event);
    std::vector<Event> got;
    Event e;
    while (headless.wait(e, 100))
        got.push_back(e);
    EXPECT_EQ(got, events);
}

TEST(HeadlessInput, AMessageBoxTakesTheFocusWhileOpen) {
    HeadlessPlatform headless;
    headless.open("input", 800, 600);
    headless.pressKey(0, 'A');
    Event e;
    EXPECT_FALSE(headless.poll(e));
    ASSERT_TRUE(headless.isDown('A'));
    // The release of 'B', never pressed, is due at 0 but has not been polled when the box opens,
    // and it arrives after the box's focus pair.
    headless.releaseKey(0, 'B'); // already due, but not yet taken
    headless.messageBox("Brontovar", "Something went wrong");
    std::vector<Event> got;
    while (headless.poll(e))
        got.push_back(e);
    EXPECT_EQ(got,
              (std::vector{platform::ofType(EventType::FocusLost),
                           platform::ofType(EventType::FocusGained), platform::keyUpEvent('B')}));
    EXPECT_FALSE(headless.isDown('A'));
    ASSERT_EQ(headless.messageBoxes().size(), 1u);
    EXPECT_EQ(headless.messageBoxes()[0].second, "Something went wrong");
}

TEST(HeadlessInput, ThePadIsWhatTheTestSetLast) {
    HeadlessPlatform headless;
    platform::JoystickState pad;
    // With no state set the pad reads as absent; only index 0 reads the set state, and setting
    // nullopt removes it again.
    EXPECT_FALSE(headless.readJoystick(0, pad));
    const platform::JoystickState held{.x = 0, .y = platform::JoystickAxisMax, .buttons = 0b101};
    headless.setJoystick(held);
    ASSERT_TRUE(headless.readJoystick(0, pad));
    EXPECT_EQ(pad, held);
    EXPECT_FALSE(headless.readJoystick(1, pad));
    headless.setJoystick(std::nullopt);
    EXPECT_FALSE(headless.readJoystick(0, pad));
}

TEST(HeadlessInput, HeldAtOnceOrPostedWithoutTheOther) {
    HeadlessPlatform headless;
    headless.setKeyDown(vk::Shift, true);
    EXPECT_TRUE(headless.isDown(vk::Shift));
    // postKeyUp queues a release without touching the held state, and setKeyDown changes the held
    // state without queuing anything.
    headless.postKeyUp(vk::Shift);
    Event e;
    ASSERT_TRUE(headless.poll(e));
    EXPECT_EQ(e, platform::keyUpEvent(vk::Shift));
    EXPECT_TRUE(headless.isDown(vk::Shift));
    headless.setKeyDown(vk::Shift, false);
    EXPECT_FALSE(headless.isDown(vk::Shift));
    EXPECT_FALSE(headless.poll(e));
}

} // namespace
