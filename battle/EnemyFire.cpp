#include "EnemyFire.h"

#include "BattleServices.h"
#include "Blood.h"
#include "Bunker.h"
#include "Explosions.h"
#include "Vehicle.h"
#include "shell/Form1.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/Sound.h"
#include "sprites/Round.h"

#include <string>

namespace {

// The hull or its turret. Once the end of the game has taken the vehicle away it is hit no more,
// though a shot touching both may still reach the second in the same pass.
bool HitsVehicle(const TSprite* Other) {
    return (dynamic_cast<const TPlayer*>(Other) || dynamic_cast<const TVerhTela*>(Other)) &&
           G.Player && !G.Player->Killed();
}

// A hit lowers the armour while there is any; the hit after that takes a life, or the game on
// the last one.
void HitVehicle(int32_t Damage) {
    TPlayer& player = *G.Player;
    if (player.Health >= 1)
        player.Health -= Damage;
    else if (player.Lives < 2 && G.CurrentScreen == "Game")
        TriggerGameOver();
    else
        LoseLife();
}

void Burst(double X, double Y) {
    G.LastExplosion = new TVzriv(BattleEngine(), X, Y);
}

// Keeps the projectiles inside the field, where the battle happens.
bool OutOfField(double X, double Y) {
    return X < 0 || X > 800 || Y < 45 || Y > 545;
}

} // namespace

void TBullet3::Advance(int Tick) {
    TImageSprite::Advance(Tick);
    if (!OnGameScreens() || G.Level != BornLevel)
        Kill();
    if (Frozen())
        return;
    X += VelX * StepScaleX;
    Y += VelY * StepScaleY;
    if (OutOfField(X, Y))
        Kill();
    TestCollisions();
}

// A projectile reacts to everything its point touches in one pass, even after it marked itself
// dead in that pass: a bomb on the ground beside the vehicle bursts and hurts it too.
void TBullet3::CollideWith(TSprite* Other, bool&) {
    if (dynamic_cast<TNiz*>(Other)) {
        if (Damage > 2)
            Burst(X, Y);
        Kill();
    } else if (HitsVehicle(Other)) {
        if (G.Player->Health >= 1 && Damage > 2)
            Burst(X, Y);
        HitVehicle(Damage);
        Kill();
    } else if (dynamic_cast<TBunker*>(Other)) {
        if (G.BunkerHealth < 1 && G.CurrentScreen == "Game")
            TriggerGameOver();
        else
            DamageBunker(*this);
        Kill();
    }
}

void TBullet3::Render() {
    if (Image && Engine()->Surface())
        Image->DrawFrameRotated(*Engine()->Surface(), Round(X), Round(Y), Image->Width(),
                                Image->Height(), 0, 0.5, 0.5, Rotation);
}

// Soldiers' shots fly on through freezes: one in the air can still hit during a level caption.
void TBullet2::Advance(int Tick) {
    TImageSprite::Advance(Tick);
    if (!OnGameScreens() || G.Level != BornLevel)
        Kill();
    X += Speed;
    if (OutOfField(X, Y))
        Kill();
    TestCollisions();
}

void TBullet2::CollideWith(TSprite* Other, bool&) {
    if (HitsVehicle(Other)) {
        HitVehicle(Damage);
        Kill();
    } else if (dynamic_cast<TNiz*>(Other)) {
        Kill();
    }
}

void TBullet2::Render() {
    if (Image && Engine()->Surface())
        Image->DrawFrame(*Engine()->Surface(), Round(X), Round(Y), 0);
}

// With no life left, losing one ends the game as losing the last does: lives never wrap round.
void LoseLife() {
    TPlayer& player = *G.Player;
    if (player.Lives == 0) {
        TriggerGameOver();
        return;
    }
    PlaySoundIfOn("Die");
    --player.Lives;
    new TBlood(BattleEngine(), player.X + (player.FacingRight ? 25 : 55), player.Y);
    G.PlayerDown = true;
    player.Shown = false;
    if (G.DieBanner)
        G.DieBanner->Visible = true;
    Form1->Timer2.SetEnabled(true);
    player.Health = 100;
}

void TriggerGameOver() {
    RemovePlayer();
    G.CurrentScreen = "GameOver";
    Form1->Platform.music().SongStop(G.SongHandle);
    PlaySoundIfOn("Over");
    // A question over the battle gives way to the end of the game rather than staying under it.
    if (G.AskBox)
        G.AskBox->Kill();
    G.AskBox = new TAsk(BattleEngine(), "Qtns");
    if (G.DieBanner)
        G.DieBanner->Visible = true;
    G.GameEnded = true;
    G.Paused = true;
    Form1->Timer2.SetEnabled(true);
    Form1->Timer3.SetEnabled(true);
}

void DamageBunker(const TBullet3& Projectile) {
    if (Projectile.Damage > 2)
        Burst(Projectile.X, Projectile.Y);
    G.BunkerHealth -= Projectile.Damage;
    const int32_t h = G.BunkerHealth;
    const double fifth = G.BunkerHealthMax / 5.0;
    auto above = [&](int k) { return h > Round(fifth * k); };
    // Between 1 and the lowest threshold the pictures stay as the last hit left them.
    int body = 0, top = 0;
    for (int stage = 1; stage <= 4 && !body; ++stage)
        if (above(5 - stage))
            body = top = stage;
    if (!body && h < 1)
        body = 5;
    if (body && G.Bunker)
        G.Bunker->Image = &BattlePicture("BunkerN" + std::to_string(body));
    if (top && G.BunkerTop)
        G.BunkerTop->Image = &BattlePicture("BunkerV" + std::to_string(top));
}
