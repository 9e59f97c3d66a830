/*
 * Keeps the connected game pads open and reads each one as a JoystickState: axis travel counted
 * from 0, plus a bitmask of buttons. open starts SDL's controller subsystem and adopts the pads
 * already present, take follows SDL's add and remove events, and read picks a pad by its place in
 * FPads. Pads whose layout SDL knows are read by named stick, D-pad and buttons; others by raw
 * axes, first hat and button numbers.
 */
#include "SdlPads.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace platform {

namespace {

// SDL's axes run -32768..32767; ours start at 0.
int32_t travel(Sint16 position) {
    // -32768 becomes 0, 0 becomes 32768 and 32767 becomes 65535.
    return int32_t{position} - int32_t{SDL_JOYSTICK_AXIS_MIN};
}

// The polled buttons of a pad with a known layout, in the order of their bits. SDL names them as
// they sit: A south, B east, X west, Y north.
constexpr std::array ControllerButtons = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_GUIDE,
};

// A held D-pad direction puts its axis at the end of the travel, whatever the stick says.
void steer(int32_t& axis, bool towardsZero, bool towardsMax) {
    // When both directions are held, the one towards 0 wins. With neither held, the stick's value
    // stands.
    if (towardsZero)
        axis = 0;
    else if (towardsMax)
        axis = JoystickAxisMax;
}

JoystickState readController(SDL_GameController* pad) {
    auto held = [pad](SDL_GameControllerButton button) {
        return SDL_GameControllerGetButton(pad, button) != 0;
    };
    JoystickState state;
    state.x = travel(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
    state.y = travel(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
    steer(state.x, held(SDL_CONTROLLER_BUTTON_DPAD_LEFT), held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    steer(state.y, held(SDL_CONTROLLER_BUTTON_DPAD_UP), held(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    // A, X, B and Y fill bits 0 to 3, so south is bit 0, west bit 1, east bit 2 and north bit 3;
    // Guide is bit 10.
    for (size_t bit = 0; bit < ControllerButtons.size(); ++bit)
        if (held(ControllerButtons[bit]))
            state.buttons |= 1u << bit;
    return state;
}

JoystickState readJoystick(SDL_Joystick* pad) {
    JoystickState state;
    const std::array axes = {&state.x, &state.y, &state.z};
    // On a pad with fewer axes the rest keep their initial value, and a negative count from SDL
    // reads none.
    const int read = std::min(SDL_JoystickNumAxes(pad), static_cast<int>(axes.size()));
    for (int i = 0; i < read; ++i)
        *axes[static_cast<size_t>(i)] = travel(SDL_JoystickGetAxis(pad, i));
    if (SDL_JoystickNumHats(pad) > 0) {
        const Uint8 hat = SDL_JoystickGetHat(pad, 0);
        steer(state.x, (hat & SDL_HAT_LEFT) != 0, (hat & SDL_HAT_RIGHT) != 0);
        steer(state.y, (hat & SDL_HAT_UP) != 0, (hat & SDL_HAT_DOWN) != 0);
    }
    const int buttons = std::min(SDL_JoystickNumButtons(pad), JoystickButtonCount);
    for (int i = 0; i < buttons; ++i)
        if (SDL_JoystickGetButton(pad, i))
            state.buttons |= 1u << i;
    return state;
}

} // namespace

bool SdlPads::open() {
    if (FOpen)
        return true;
    // South is south on every pad, whatever letter it carries.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Starting the controller subsystem also brings up SDL's joystick one, which pads without a
    // known layout need.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        SDL_Log("No game pads: %s", SDL_GetError());
        return false;
    }
    FOpen = true;
    // Adopts every device present now. Add events SDL sends for these same pads later are stopped
    // by the id check in added.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        added(i);
    return true;
}

void SdlPads::close() {
    if (!FOpen)
        return;
    for (const Pad& pad : FPads)
        closePad(pad);
    FPads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    FOpen = false;
}

void SdlPads::take(const SDL_Event& sdl) {
    if (!FOpen)
        return;
    // A pad with a known layout is announced twice, as a joystick and as a controller.
    switch (sdl.type) {
    // For add events, which is a device index; for remove events it is the instance id that FPads
    // is searched by.
    case SDL_JOYDEVICEADDED:
        added(sdl.jdevice.which);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        added(sdl.cdevice.which);
        break;
    case SDL_JOYDEVICEREMOVED:
        removed(sdl.jdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        removed(sdl.cdevice.which);
        break;
    default:
        break;
    }
}

void SdlPads::added(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A second announcement of the same pad finds its id already listed and adds nothing. A
    // negative id means the index names no device.
    if (id < 0 ||
        std::any_of(FPads.begin(), FPads.end(), [id](const Pad& p) { return p.id == id; }))
        return;
    Pad pad{id, nullptr, nullptr};
    if (SDL_IsGameController(deviceIndex))
        pad.controller = SDL_GameControllerOpen(deviceIndex);
    pad.joystick = pad.controller ? SDL_GameControllerGetJoystick(pad.controller)
                                  : SDL_JoystickOpen(deviceIndex);
    if (pad.joystick)
        FPads.push_back(pad);
}

void SdlPads::removed(SDL_JoystickID id) {
    const auto pad =
        std::find_if(FPads.begin(), FPads.end(), [id](const Pad& p) { return p.id == id; });
    if (pad == FPads.end())
        return;
    closePad(*pad);
    FPads.erase(pad);
}

void SdlPads::closePad(const Pad& pad) {
    // A controller owns its joystick, which closes with it, so only one of the two is closed.
    if (pad.controller)
        SDL_GameControllerClose(pad.controller);
    else
        SDL_JoystickClose(pad.joystick);
}

bool SdlPads::read(int index, JoystickState& out) const {
    // Indexes are places in FPads, not SDL device indexes or ids. They shift down when an earlier
    // pad is removed, and an out-of-range index leaves out untouched.
    if (index < 0 || static_cast<size_t>(index) >= FPads.size())
        return false;
    const Pad& pad = FPads[static_cast<size_t>(index)];
    out = pad.controller ? readController(pad.controller) : readJoystick(pad.joystick);
    return true;
}

} // namespace platform
