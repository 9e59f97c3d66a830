#include "SdlAudioDevice.h"

#include <SDL.h>

namespace platform {

namespace {

constexpr int FramesPerCallback = 1024; // about 23 ms at 44.1 kHz

void SDLCALL fill(void* source, Uint8* stream, int length) {
    static_cast<AudioSource*>(source)->render(reinterpret_cast<int16_t*>(stream),
                                              static_cast<size_t>(length) / 4);
}

// A machine without a sound device still plays, silently; the player learns why from the log.
void reportNoSound() {
    SDL_Log("No sound device (%s): the game goes on without sound and music.", SDL_GetError());
}

} // namespace

bool SdlAudioDevice::open(int rate, AudioSource& source) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reportNoSound();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = FramesPerCallback;
    wanted.callback = fill;
    wanted.userdata = &source;
    FDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (FDevice == 0) {
        reportNoSound();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(FDevice, 0);
    return true;
}

void SdlAudioDevice::close() {
    if (FDevice == 0)
        return;
    SDL_CloseAudioDevice(FDevice); // waits for a running callback
    FDevice = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace platform
