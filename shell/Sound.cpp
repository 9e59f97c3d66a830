/*
 * Plays effects from the window's wave list and music through the platform's music player. The
 * current song's handle lives in G.SongHandle and is shared by StartMusic, SwitchMusic and the
 * load helper; 0 means no song is loaded.
 */
#include "Sound.h"

#include "Form1.h"
#include "GameState.h"

namespace {

// A failed load leaves the handle 0 and the music off until it is switched on again.
void LoadAndPlay(const std::string& FileName, const std::string& FailureMessage) {
    platform::Music& music = Form1->Platform.music();
    // Each load replaces the stored handle; a failed load also turns the music setting off, so
    // nothing tries to play it again.
    G.SongHandle = music.SongLoadFromFile(FileName);
    if (G.SongHandle == 0) {
        Form1->ShowMessage(FailureMessage);
        G.Config.Music = false;
        return;
    }
    music.SongPlay(G.SongHandle);
}

} // namespace

void PlaySound(const std::string& Name) {
    Form1->DXWaveList1.Items.Find(Name).Play();
}

void PlaySoundIfOn(const std::string& Name) {
    if (G.Config.Sound)
        PlaySound(Name);
}

void StopAllSounds() {
    const TWaveCollection& items = Form1->DXWaveList1.Items;
    // Stops every wave in the list, whether it is playing or not.
    for (int i = 0; i < items.Count(); ++i)
        items.Items(i).Stop();
}

void StartMusic(const std::string& FileName) {
    LoadAndPlay(FileName, "Can't load music.");
}

void SwitchMusic(bool On) {
    G.Config.Music = On;
    // Switching off keeps the handle, so switching on again replays the same song without
    // reloading it.
    if (!On)
        Form1->Platform.music().SongStop(G.SongHandle);
    else if (G.SongHandle == 0)
        LoadAndPlay(G.AppDir + MenuSong, "Не могу загрузить музыку");
    else
        Form1->Platform.music().SongPlay(G.SongHandle);
}
