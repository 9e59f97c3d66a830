/*
 * Checks InputRules, which turns raw device input into queued game events and a set of held keys.
 * Most cases sit in a table: each feeds its inputs through take into fresh rules with an 800x600
 * picture, then compares every queued event and the sorted held keys. Incoming lets a case mix
 * device input with ready-made events. Separate tests cover the keyboard focus flag, a closed
 * modal box, and the split between setting a key held and posting its release.
 */
#include "GameEvents.h"

#include "platform/InputRules.h"
#include "platform/Keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using platform::DeviceInput;
using platform::Event;
using platform::EventType;
using platform::Incoming;
using platform::InputRules;
using platform::MouseButton;
namespace vk = platform::vk;

constexpr auto Left = MouseButton::Left;
constexpr auto Right = MouseButton::Right;
constexpr auto Middle = MouseButton::Middle;
constexpr auto Down = EventType::MouseDown;
constexpr auto Up = EventType::MouseUp;

// Takes every queued event in order until next reports none.
std::vector<Event> drain(InputRules& rules) {
    std::vector<Event> events;
    Event e;
    while (rules.next(e))
        events.push_back(e);
    return events;
}

std::vector<int> heldKeys(const InputRules& rules) {
    std::vector<int> held;
    // Scans from -1 through vk::Count inclusive, one past each end of the valid codes, so an
    // out-of-range code that ended up held would show; the list comes out sorted.
    for (int key = -1; key <= vk::Count; ++key)
        if (rules.isDown(key))
            held.push_back(key);
    return held;
}

struct RuleCase {
    const char* name;
    std::vector<Incoming> inputs;
    std::vector<Event> events;
    std::vector<int> held;
};

// Several cases turn on the 800x600 picture. A left button clicks only when both the press and the
// release lie within 0..799 by 0..599, so releases at x 800, y 600 or x -1, and a press at y -1,
// give no click, while 799,599 does. Only releases produce key events. Codes 0, -1, vk::Count and
// 1000 are neither held nor reported, though a ready-made key event with code 0 passes unchanged.
const RuleCase ruleCases[] = {
    {"a release is reported with its Alt state",
     {DeviceInput::keyDown('A'), DeviceInput::keyUp('A', true), DeviceInput::keyUp(vk::F1)},
     {platform::keyUpEvent('A', true), platform::keyUpEvent(vk::F1)},
     {}},
    {"a press only holds the key",
     {DeviceInput::keyDown(vk::Left), DeviceInput::keyDown(vk::Space),
      DeviceInput::keyDown(vk::Space)},
     {},
     {vk::Space, vk::Left}},
    {"keys without a code are refused",
     {DeviceInput::keyDown(0), DeviceInput::keyUp(0), DeviceInput::keyDown(-1),
      DeviceInput::keyUp(-1), DeviceInput::keyDown(vk::Count), DeviceInput::keyUp(vk::Count),
      DeviceInput::keyDown(1000)},
     {},
     {}},
    {"losing the focus lets go of held keys without telling",
     {DeviceInput::keyDown(vk::Escape), DeviceInput::keyDown('X'), DeviceInput::focusLost(),
      DeviceInput::keyUp(vk::Escape)},
     {platform::ofType(EventType::FocusLost)},
     {}},
    {"without the focus presses are not held",
     {DeviceInput::focusLost(), DeviceInput::keyDown('A')},
     {platform::ofType(EventType::FocusLost)},
     {}},
    {"with the focus back keys count again",
     {DeviceInput::focusLost(), DeviceInput::focusGained(), DeviceInput::keyDown('A'),
      DeviceInput::keyDown('B'), DeviceInput::keyUp('B')},
     {platform::ofType(EventType::FocusLost), platform::ofType(EventType::FocusGained),
      platform::keyUpEvent('B')},
     {'A'}},
    {"a left press and release over the picture click before the release",
     {DeviceInput::buttonDown(Left, 10, 20), DeviceInput::buttonUp(Left, 799, 599)},
     {platform::mouseEvent(Down, Left, 10, 20), platform::clickEvent(799, 599),
      platform::mouseEvent(Up, Left, 799, 599)},
     {}},
    {"a press clicks once",
     {DeviceInput::buttonDown(Left, 0, 0), DeviceInput::buttonUp(Left, 0, 0),
      DeviceInput::buttonUp(Left, 0, 0)},
     {platform::mouseEvent(Down, Left, 0, 0), platform::clickEvent(0, 0),
      platform::mouseEvent(Up, Left, 0, 0), platform::mouseEvent(Up, Left, 0, 0)},
     {}},
    {"no click for a release without a press",
     {DeviceInput::buttonUp(Left, 10, 10)},
     {platform::mouseEvent(Up, Left, 10, 10)},
     {}},
    {"no click when released off the picture",
     {DeviceInput::buttonDown(Left, 10, 10), DeviceInput::buttonUp(Left, 800, 10),
      DeviceInput::buttonDown(Left, 10, 10), DeviceInput::buttonUp(Left, 10, 600),
      DeviceInput::buttonDown(Left, 10, 10), DeviceInput::buttonUp(Left, -1, 10)},
     {platform::mouseEvent(Down, Left, 10, 10), platform::mouseEvent(Up, Left, 800, 10),
      platform::mouseEvent(Down, Left, 10, 10), platform::mouseEvent(Up, Left, 10, 600),
      platform::mouseEvent(Down, Left, 10, 10), platform::mouseEvent(Up, Left, -1, 10)},
     {}},
    {"no click when pressed off the picture",
     {DeviceInput::buttonDown(Left, 10, -1), DeviceInput::buttonUp(Left, 10, 10)},
     {platform::mouseEvent(Down, Left, 10, -1), platform::mouseEvent(Up, Left, 10, 10)},
     {}},
    {"other buttons never click",
     {DeviceInput::buttonDown(Right, 10, 10), DeviceInput::buttonUp(Right, 10, 10),
      DeviceInput::buttonDown(Middle, 10, 10), DeviceInput::buttonUp(Middle, 10, 10)},
     {platform::mouseEvent(Down, Right, 10, 10), platform::mouseEvent(Up, Right, 10, 10),
      platform::mouseEvent(Down, Middle, 10, 10), platform::mouseEvent(Up, Middle, 10, 10)},
     {}},
    {"losing the focus drops a pending left press",
     {DeviceInput::buttonDown(Left, 10, 10), DeviceInput::focusLost(), DeviceInput::focusGained(),
      DeviceInput::buttonUp(Left, 10, 10)},
     {platform::mouseEvent(Down, Left, 10, 10), platform::ofType(EventType::FocusLost),
      platform::ofType(EventType::FocusGained), platform::mouseEvent(Up, Left, 10, 10)},
     {}},
    {"the wheel reports where the pointer last was, and only when it turned",
     {DeviceInput::wheel(1), DeviceInput::motion(300, 200, -4, 5), DeviceInput::wheel(2),
      DeviceInput::wheel(0), DeviceInput::buttonDown(Right, 5, 6), DeviceInput::wheel(-1)},
     {platform::wheelEvent(1, 0, 0), platform::moveEvent(300, 200, -4, 5),
      platform::wheelEvent(2, 300, 200), platform::mouseEvent(Down, Right, 5, 6),
      platform::wheelEvent(-1, 5, 6)},
     {}},
    {"pad releases are reported like key releases, only with the focus",
     {DeviceInput::padButtonUp(platform::PadButton::South), DeviceInput::focusLost(),
      DeviceInput::padButtonUp(platform::PadButton::Start), DeviceInput::focusGained(),
      DeviceInput::padButtonUp(platform::PadButton::DPadUp)},
     {platform::padEvent(platform::PadButton::South), platform::ofType(EventType::FocusLost),
      platform::ofType(EventType::FocusGained), platform::padEvent(platform::PadButton::DPadUp)},
     {}},
    {"window and session events pass as they are, in order with device input",
     {DeviceInput::keyDown('Q'), platform::ofType(EventType::CloseRequest), DeviceInput::keyUp('Q'),
      platform::sysCommandEvent(platform::SC_MAXIMIZE), platform::keyUpEvent(0),
      platform::ofType(EventType::Quit)},
     {platform::ofType(EventType::CloseRequest), platform::keyUpEvent('Q'),
      platform::sysCommandEvent(platform::SC_MAXIMIZE), platform::keyUpEvent(0),
      platform::ofType(EventType::Quit)},
     {}},
};

TEST(InputRules, TurnDeviceInputIntoEventsAndHeldKeys) {
    for (const RuleCase& c : ruleCases) {
        SCOPED_TRACE(c.name);
        InputRules rules;
        // Each case starts from fresh rules, so no held key or pending press carries over.
        rules.setPictureSize(800, 600);
        for (const Incoming& input : c.inputs)
            rules.take(input);
        // Events must match in count and order, so an extra or a missing event fails the case.
        EXPECT_EQ(drain(rules), c.events);
        std::vector<int> held = c.held;
        // The expected keys are sorted because the table may list them in any order, like Space
        // before Left, while heldKeys scans upward.
        std::sort(held.begin(), held.end());
        EXPECT_EQ(heldKeys(rules), held);
    }
}

TEST(InputRules, ReleasesAfterTheKeyboardWentAreNotReported) {
    // SDL makes up releases for the held keys when the keyboard goes, ahead of its focus report.
    InputRules rules;
    rules.apply(DeviceInput::keyDown(vk::Escape));
    // Dropping the keyboard focus on its own lets go of Escape without any FocusLost event, and
    // the release that follows is not reported; once the focus is back, the same release is
    // reported.
    rules.setKeyboardFocus(false);
    rules.apply(DeviceInput::keyUp(vk::Escape));
    EXPECT_TRUE(drain(rules).empty());
    EXPECT_FALSE(rules.isDown(vk::Escape));
    rules.setKeyboardFocus(true);
    rules.apply(DeviceInput::keyUp(vk::Escape));
    EXPECT_EQ(drain(rules), std::vector{platform::keyUpEvent(vk::Escape)});
}

TEST(InputRules, AClosedModalBoxTookTheFocusMeanwhile) {
    InputRules rules;
    rules.setPictureSize(800, 600);
    rules.apply(DeviceInput::keyDown('A'));
    rules.apply(DeviceInput::buttonDown(Left, 10, 10));
    // modalBoxClosed queues a FocusLost then FocusGained pair after the pending press, lets go of
    // 'A' and drops the pending left press, so the later release gives MouseUp without a click.
    rules.modalBoxClosed();
    rules.apply(DeviceInput::buttonUp(Left, 10, 10));
    EXPECT_EQ(drain(rules), (std::vector{platform::mouseEvent(Down, Left, 10, 10),
                                         platform::ofType(EventType::FocusLost),
                                         platform::ofType(EventType::FocusGained),
                                         platform::mouseEvent(Up, Left, 10, 10)}));
    EXPECT_FALSE(rules.isDown('A'));
    rules.apply(DeviceInput::keyDown('A'));
    EXPECT_TRUE(rules.isDown('A')); // the window is active again
}

TEST(InputRules, PostedReleasesAndSetKeysLeaveTheOtherAlone) {
    InputRules rules;
    rules.setDown('B', true);
    // vk::Count is out of range, so this is ignored and only 'B' ends up held.
    rules.setDown(vk::Count, true);
    // The posted release is queued while 'B' stays held; clearing the held state afterwards queues
    // nothing.
    rules.postKeyUp('B');
    EXPECT_EQ(drain(rules), std::vector{platform::keyUpEvent('B')});
    EXPECT_EQ(heldKeys(rules), std::vector{int{'B'}});
    rules.setDown('B', false);
    EXPECT_TRUE(heldKeys(rules).empty());
    EXPECT_TRUE(drain(rules).empty());
}

} // namespace
