#pragma once

#include "Config.h"
#include "ScoreMask.h"
#include "battle/Banners.h"
#include "battle/Bunker.h"
#include "battle/Explosions.h"
#include "battle/Vehicle.h"
#include "battle/Weapons.h"
#include "input/MenuWidgets.h"
#include "sprites/SpriteRef.h"
#include "sprites/Surface.h"

#include <array>
#include <cstdint>
#include <string>

class TForm1;
extern TForm1* Form1;

// The state every screen, handler and sprite shares. One instance, G; `G = TGameState{}` puts
// it back to what a fresh start has before the window's creation runs.
struct TGameState {
    std::string AppDir;      // the pictures, sounds and tunes
    std::string SettingsDir; // the settings file, beside the program unless it cannot be there
    std::string SettingsBeforeDir; // read while SettingsDir holds no settings yet; may be empty
    std::string CurrentScreen;
    uint8_t FrameCounter = 0;
    uint8_t MenuIndex = 0;
    uint8_t SavedMenuIndex = 0;
    TColor HighlightColor = 0;
    TConfig Config;
    int SongHandle = 0;
    bool Paused = false;
    bool GameEnded = false;
    bool EditingName = false;
    int32_t KeyCodeSum = 0;
    std::string EnteredName;
    bool Sending = false;
    uint8_t HelpPageNo = 0;

    // The sprites the screens keep hold of; the sprite tree owns them.
    TSpriteRef<TFon> Background;
    TSpriteRef<TFonB> OptionsBack;
    TSpriteRef<TFonB> HiScoresBack;
    TSpriteRef<TFonB> HelpBack;
    std::array<TSpriteRef<TMenuB>, 7> MenuButtons; // 1..6
    TSpriteRef<TAsk> AskBox;
    TSpriteRef<THlp> HelpPage;
    TSpriteRef<TChk> SendTick;
    std::array<TSpriteRef<TPanelWeaps>, 8> PanelWeaps; // 1..7
    TSpriteRef<TPlayer> Player;
    TSpriteRef<TNiz> GroundStrip;
    TSpriteRef<TBunker> Bunker;
    TSpriteRef<TBunkerVerh> BunkerTop;
    TSpriteRef<TPolosa1> Stripe1;
    TSpriteRef<TPolosa2> Stripe2;
    TSpriteRef<TLifes> LivesIcon;
    TSpriteRef<TScrDie> DieBanner;
    TSpriteRef<TVzriv> LastExplosion;
    TSpriteRef<TVzrivSmall> LastSmallExplosion;

    int32_t Score = 0;
    uint16_t Level = 0;
    bool PlayerDown = false;
    int32_t BunkerHealth = 0;

    // Level tuning, in the order the level start sets them.
    int32_t MaxDrops = 0;
    int32_t SoldierKillsPerStep = 0;
    int32_t ETransportPeriodA = 0;
    int32_t ETransportPeriodB = 0;
    int32_t DTransportPeriod = 0;
    int32_t TEPeriod = 0;
    int32_t DropPeriod = 0;

    // Level counters.
    int32_t LevelKillsLeft = 0;
    int32_t SoldierKills = 0;
    int32_t ETransportCount = 0;
    int32_t DTransportCount = 0;
    int32_t TECount = 0;
    uint8_t MaxETransportKind = 0;
    int32_t BunkerHealthMax = 0;

    // Mouse state.
    bool MouseLeftDown = false;
    bool MouseRightDown = false;
    bool MouseDriveRight = false;
    bool MouseDriveLeft = false;
    bool MenuJustBuilt = false;
    std::array<bool, 7> HoverButton{}; // 1..6
    bool HoverWindow = false;
    bool HoverFullScreen = false;
    bool HoverMusicOn = false;
    bool HoverMusicOff = false;
    bool HoverSoundOn = false;
    bool HoverSoundOff = false;
    bool HoverNameField = false;
    bool HoverBack = false;
    bool HoverYes = false;
    bool HoverNo = false;
    bool HoverSendTick = false;

    void SetNewGameTuning();
    // Points on the masked score: unmasked, added, masked again.
    void AddPoints(int32_t Points) { Score = ((Score ^ ScoreMask) + Points) ^ ScoreMask; }
};

extern TGameState G;
