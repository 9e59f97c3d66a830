/*
 * Opens and closes the audio device for the mixer and tells every registered listener each time.
 */
#include "DXSound.h"

#include <algorithm>

TDXSound::~TDXSound() {
    Finalize();
    // Iterates over a copy, because a listener may unregister itself from DXSoundDestroyed, which
    // would erase from FListeners in the middle of the loop.
    for (auto* listener : std::vector<TDXSoundListener*>(FListeners))
        listener->DXSoundDestroyed();
}

void TDXSound::Initialize() {
    // Finalizing first means listeners hear that the old device is gone before a new one is
    // announced.
    Finalize();
    if (!FDevice.openAudio(Rate, FMixer))
        return;
    FInitialized = true;
    for (auto* listener : FListeners)
        listener->DXSoundInitialized(FMixer);
}

void TDXSound::Finalize() {
    if (!FInitialized)
        return;
    FDevice.closeAudio();
    FInitialized = false;
    for (auto* listener : FListeners)
        listener->DXSoundFinalized();
}

void TDXSound::RegisterListener(TDXSoundListener* Listener) {
    FListeners.push_back(Listener);
    if (FInitialized)
        Listener->DXSoundInitialized(FMixer);
}

void TDXSound::UnregisterListener(TDXSoundListener* Listener) {
    FListeners.erase(std::remove(FListeners.begin(), FListeners.end(), Listener), FListeners.end());
}
