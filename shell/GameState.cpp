/*
 * Defines the shared window pointer and game state, and the tuning every new game starts with.
 */
#include "GameState.h"

TForm1* Form1 = nullptr;
TGameState G;

void TGameState::SetNewGameTuning() {
    MaxDrops = 1;
    SoldierKillsPerStep = 5;
    ETransportPeriodA = 200;
    ETransportPeriodB = 200;
    DTransportPeriod = 300;
    TEPeriod = 200;
    DropPeriod = 30;
}
