#include "DXInput.h"

#include "platform/Keys.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

namespace vk = platform::vk;

constexpr int32_t PerCent = 100;

// a * b / c to the nearest integer, halves away from zero. |a * b| must fit in 63 bits.
int64_t MulDiv(int64_t a, int64_t b, int64_t c) {
    const int64_t product = a * b;
    const auto magnitude = static_cast<uint64_t>(std::abs(product));
    const auto divisor = static_cast<uint64_t>(std::abs(c));
    uint64_t quotient = magnitude / divisor;
    if (2 * (magnitude % divisor) >= divisor)
        ++quotient;
    const auto result = static_cast<int64_t>(quotient);
    return (product < 0) != (c < 0) ? -result : result;
}

} // namespace

TKeyAssigns DefaultKeyAssigns() {
    TKeyAssigns assigns{};
    assigns[isUp] = {'K', vk::Up, vk::Numpad0 + 8};
    assigns[isDown] = {'J', vk::Down, vk::Numpad0 + 2};
    assigns[isLeft] = {'H', vk::Left, vk::Numpad0 + 4};
    assigns[isRight] = {'L', vk::Right, vk::Numpad0 + 6};
    assigns[isButton1] = {'Z', vk::Space, 0};
    assigns[isButton2] = {'X', vk::Return, 0};
    assigns[isButton9] = {vk::F1 + 1, 0, 0};
    return assigns;
}

void TKeyboardDevice::Update(bool reading) {
    States.reset();
    if (!Enabled || !reading)
        return;
    for (int state = 0; state < DXInputStateCount; ++state)
        States[state] = std::any_of(Assigns[state].begin(), Assigns[state].end(), [this](int key) {
            return key > 0 && key < vk::Count && FSource.isDown(key);
        });
}

void TJoystickDevice::Update(bool reading) {
    X = Y = Z = 0;
    Buttons = 0;
    States.reset();
    platform::JoystickState pad;
    if (!Enabled || !reading || !FSource.readJoystick(ID, pad))
        return;
    using platform::JoystickAxisMax;
    X = Scale(pad.x, JoystickAxisMax, 0, DeadZoneX, RangeX);
    Y = Scale(pad.y, JoystickAxisMax, 0, DeadZoneY, RangeY);
    Z = Scale(pad.z, JoystickAxisMax, 0, DeadZoneZ, RangeZ);
    Buttons = pad.buttons;
    for (int button = 0; button < platform::JoystickButtonCount; ++button)
        States[isButton1 + button] = (Buttons >> button & 1u) != 0;
    States[isLeft] = X < 0;
    States[isRight] = X > 0;
    States[isUp] = Y < 0;
    States[isDown] = Y > 0;
}

void TDXInput::Update(bool appActive) {
    const bool reading = appActive || !ActiveOnly;
    TDXInputStates united;
    Joystick.Update(reading);
    if (Joystick.BindInputStates)
        united |= Joystick.States;
    Keyboard.Update(reading);
    if (Keyboard.BindInputStates)
        united |= Keyboard.States;
    States |= united & ~FOldStates;
    States &= ~(FOldStates & ~united);
    FOldStates = united;
}

int32_t Scale(int32_t Pos, int32_t Max, int32_t Min, int32_t DeadZone, int32_t Range) {
    // The middle is taken as half the travel's length, which is right for a travel from 0.
    const int64_t half = (int64_t{Max} - Min) / 2;
    const int64_t p = Pos - half;
    // Outside 0..100 the dead zone would turn the axis round or past its range.
    const int64_t dead = half * std::clamp(DeadZone, 0, PerCent) / PerCent;
    const int64_t span = half - dead;
    if (span == 0 || dead >= std::abs(p))
        return 0;
    // Past the end of the travel is the end of the range; so the product stays within 63 bits.
    const int64_t beyond = std::clamp(p > 0 ? p - dead : p + dead, -std::abs(span), std::abs(span));
    const int64_t limit = std::min<int64_t>(std::abs(int64_t{Range}), INT32_MAX);
    return static_cast<int32_t>(std::clamp(MulDiv(beyond, Range, span), -limit, limit));
}
