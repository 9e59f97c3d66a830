/*
 * Keeps a wave collection in step with a TDXSound: as its listener, the list gets the mixer
 * whenever the device opens and releases its voices when the device closes.
 */
#include "DXWaveList.h"

#include "sprites/archive/WaveArchive.h"

TDXWaveList::~TDXWaveList() {
    // Unregisters, so the sound no longer calls into a destroyed list.
    SetDXSound(nullptr);
}

void TDXWaveList::SetDXSound(TDXSound* Value) {
    if (FDXSound)
        FDXSound->UnregisterListener(this);
    FDXSound = Value;
    if (FDXSound)
        FDXSound->RegisterListener(this);
}

void TDXWaveList::LoadFromFile(const std::string& FileName) {
    TWaveArchive archive = LoadWaveArchive(FileName);
    Items.Clear();
    for (TWaveEntry& entry : archive.Items) {
        TWaveCollectionItem& item = Items.Add(entry.Name);
        item.Looped = entry.Looped;
        item.MaxPlayingCount = entry.MaxPlayingCount;
        item.Wave = std::move(entry.Wave);
    }
    // New items get voices now only if the device is already open; otherwise DXSoundInitialized
    // makes them later.
    if (FDXSound && FDXSound->Initialized())
        Items.Initialize(FDXSound->Mixer());
}
