/*
 * Holds named sound effects and the mixer voices that play them. Each item keeps its own volume,
 * pan and frequency and applies them to its main voice once Initialize has converted its wave and
 * taken that voice. One-shot plays go to copies duplicated from the main voice, so the same effect
 * can overlap itself, up to MaxPlayingCount times when that is set. Finalize releases every voice,
 * and the stored settings carry over to the next Initialize. The collection owns the items and
 * finds them by LowerLatin1 of their name.
 */
#include "WaveCollection.h"

#include "WaveConvert.h"
#include "sprites/SameText.h"

#include <algorithm>

void TWaveCollectionItem::SetFrequency(int Value) {
    FFrequency = Value;
    // Without a mixer the value is only stored, and Initialize applies it to the new voice; the
    // pan and volume setters work the same way.
    if (FMixer)
        FMixer->SetFrequency(FMain, Value);
}

void TWaveCollectionItem::SetPan(int Value) {
    FPan = Value;
    if (FMixer)
        FMixer->SetPan(FMain, Value);
}

void TWaveCollectionItem::SetVolume(int Value) {
    FVolume = Value;
    if (FMixer)
        FMixer->SetVolume(FMain, Value);
}

void TWaveCollectionItem::Initialize(TSoundMixer& Mixer) {
    // Releases voices from any earlier mixer first, so one item never holds two sets of voices.
    Finalize();
    const TSoundMixer::TVoice main =
        Mixer.CreateVoice(std::make_shared<const TPcm>(ConvertWave(Wave, Mixer.Rate())));
    // FMixer is set only after a voice has been obtained, so a throw here leaves the item
    // finalized.
    if (main < 0)
        throw ESoundBufferError("No sound buffer left for '" + FName + "'");
    FMixer = &Mixer;
    FMain = main;
    FMixer->SetFrequency(FMain, FFrequency);
    FMixer->SetPan(FMain, FPan);
    FMixer->SetVolume(FMain, FVolume);
}

void TWaveCollectionItem::Finalize() {
    if (!FMixer)
        return;
    for (const TSoundMixer::TVoice copy : FCopies)
        FMixer->Release(copy);
    FCopies.clear();
    FMixer->Release(FMain);
    FMain = -1;
    FMixer = nullptr;
}

TSoundMixer::TVoice TWaveCollectionItem::ChooseCopy() {
    // A copy that has finished or was stopped is reused first.
    const auto free = std::find_if(FCopies.begin(), FCopies.end(),
                                   [this](auto copy) { return !FMixer->Playing(copy); });
    if (free != FCopies.end())
        return *free;
    // A MaxPlayingCount of 0 means no limit. Duplicate can still return -1 when the mixer is full,
    // and Play then plays nothing.
    if (MaxPlayingCount <= 0 || MaxPlayingCount > CopyCount()) {
        const TSoundMixer::TVoice copy = FMixer->Duplicate(FMain);
        if (copy >= 0)
            FCopies.push_back(copy);
        return copy;
    }
    // All the allowed copies sound: the oldest starts again and becomes the newest.
    std::rotate(FCopies.begin(), FCopies.begin() + 1, FCopies.end());
    return FCopies.back();
}

void TWaveCollectionItem::Play() {
    if (!FMixer)
        return;
    // A looped effect always uses the main voice, so it never overlaps itself, and Play restarts
    // it from the start.
    if (Looped) {
        FMixer->Play(FMain, true);
        return;
    }
    const TSoundMixer::TVoice copy = ChooseCopy();
    if (copy < 0)
        return;
    // The copy is stopped first, so if the device thread copies controls between these calls it
    // never applies the new settings to the copy's old sound.
    FMixer->Stop(copy);
    FMixer->SetFrequency(copy, FFrequency);
    FMixer->SetPan(copy, FPan);
    FMixer->SetVolume(copy, FVolume);
    FMixer->Play(copy, false);
}

void TWaveCollectionItem::Stop() {
    if (!FMixer)
        return;
    FMixer->Stop(FMain);
    for (const TSoundMixer::TVoice copy : FCopies)
        FMixer->Stop(copy);
}

TWaveCollectionItem& TWaveCollection::Add(const std::string& Name) {
    FItems.push_back(std::make_unique<TWaveCollectionItem>(Name));
    // A repeated name points the lookup at the newest item, while the older item stays in the
    // list.
    FByName[LowerLatin1(Name)] = FItems.back().get();
    return *FItems.back();
}

TWaveCollectionItem& TWaveCollection::Find(const std::string& Name) const {
    const auto found = FByName.find(LowerLatin1(Name));
    if (found == FByName.end())
        throw EWaveCollectionError("Wave '" + Name + "' not found");
    return *found->second;
}

void TWaveCollection::Clear() {
    FByName.clear();
    FItems.clear();
}

void TWaveCollection::Initialize(TSoundMixer& Mixer) {
    // An item that throws stops the loop, leaving the later items without voices.
    for (const auto& item : FItems)
        item->Initialize(Mixer);
}

void TWaveCollection::Finalize() {
    for (const auto& item : FItems)
        item->Finalize();
}
