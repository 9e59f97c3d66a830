/*
 * Drives level progression. StartNextLevel raises the level, retunes spawn chances and caps in the
 * shared state, and freezes the field. Aircraft kills, and on every third level groups of soldier
 * kills, count LevelKillsLeft down to the next level. SpawnStep makes the random draws that create
 * transports and aircraft.
 */
#include "Levels.h"

#include "Aircraft.h"
#include "BattleServices.h"
#include "Paratroops.h"
#include "shell/Form1.h"
#include "shell/GameState.h"
#include "shell/Random.h"
#include "shell/Sound.h"

void StartNextLevel() {
    StopAllSounds();
    ++G.Level;
    // The first level of a game starts without the fanfare.
    if (G.Config.Sound && G.Level > 1)
        PlaySound("Level");
    // Strength carries over plus 40, while the maximum is 40 * level + 360: 400 at level 1 and 440
    // at level 2.
    G.BunkerHealth += 40;
    G.BunkerHealthMax = G.Level * 40 + 360;
    G.TECount = 0;
    G.ETransportCount = 0;
    G.DTransportCount = 0;
    G.SoldierKills = 0;
    if (G.MaxDrops < 5)
        G.MaxDrops += 1;
    if (G.ETransportPeriodA > 100)
        G.ETransportPeriodA -= 20;
    if (G.ETransportPeriodB > 100)
        G.ETransportPeriodB -= 20;
    if (G.DTransportPeriod < 600)
        G.DTransportPeriod += 50;
    if (G.TEPeriod > 50)
        G.TEPeriod -= 10;
    if (G.DropPeriod < 50)
        G.DropPeriod += 4;
    // Capped at 5, the last entry of AircraftKinds.
    G.MaxETransportKind = static_cast<uint8_t>(G.Level < 6 ? G.Level : 5);
    G.LevelKillsLeft = G.Level % 3 == 0 ? G.Level : G.Level * 2;
    Form1->Timer2.SetEnabled(true);
}

void CountLevelKill() {
    // A level needs LevelKillsLeft - 1 kills. Level 2 starts at 4, and its third kill starts level
    // 3. Level 1 starts at 2 and ends on its first kill.
    if (G.LevelKillsLeft > 2)
        --G.LevelKillsLeft;
    else
        StartNextLevel();
}

void CountSoldierKill() {
    if (G.Level % 3 != 0)
        return;
    if (++G.SoldierKills == G.SoldierKillsPerStep) {
        G.SoldierKills = 0;
        CountLevelKill();
    }
}

// The three draws happen every unfrozen frame, whatever the counts; the side and kind are drawn
// only for a sprite that is made.
void SpawnStep() {
    if (Chance(G.DTransportPeriod) && G.DTransportCount < 1) {
        ++G.DTransportCount;
        new TDTransport(BattleEngine(), Random(2) == 1);
    }
    // Ordinary aircraft skip every third level. Carriers still come then, and they share the cap
    // of three.
    if (Chance(G.ETransportPeriodA) && G.ETransportCount < 3 && G.Level % 3 != 0) {
        ++G.ETransportCount;
        const int kind = Random(G.MaxETransportKind) + 1;
        new TETransport(BattleEngine(), kind, Random(2) == 1);
    }
    if (Chance(G.ETransportPeriodB) && G.ETransportCount < 3) {
        ++G.ETransportCount;
        new TETransport(BattleEngine(), CarrierKind, Random(2) == 1);
    }
}
