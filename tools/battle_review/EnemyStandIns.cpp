/*
 * Draws enemy-side pictures, looked up by name through BattlePicture, onto the frame F held by
 * reference, so that frame must outlive the object. Draw places a picture by its top-left corner
 * and Centred by its middle. OnGround and Soldier subtract the picture's height from
 * road::GroundTop at the picture's middle column, so its bottom rests on the road. Aircraft and
 * Soldier place a shot by stepping linearly from a launch point for the given number of ticks.
 */
#include "EnemyStandIns.h"

#include "battle/BattleServices.h"
#include "battle/RoadProfile.h"
#include "sprites/Round.h"

namespace {

// A soldier shows his second frame; his gun's mouth is at his front edge, this far below his
// top.
constexpr int SoldierFrame = 1;
constexpr int SoldierGunDrop = 39;
// Pixels a soldier's shot moves each tick; after 4 ticks it is 40 pixels past his edge.
constexpr int SoldierShotStep = 10;

} // namespace

void TEnemyStandIns::Draw(const std::string& picture, int x, int y, int frameIndex) {
    BattlePicture(picture).DrawFrame(F, x, y, frameIndex);
}

void TEnemyStandIns::Centred(const std::string& picture, int cx, int cy, int frameIndex) {
    const TPictureCollectionItem& p = BattlePicture(picture);
    p.DrawFrame(F, cx - p.Width() / 2, cy - p.Height() / 2, frameIndex);
}

void TEnemyStandIns::OnGround(const std::string& picture, int left, int frameIndex) {
    const TPictureCollectionItem& p = BattlePicture(picture);
    p.DrawFrame(F, left, road::GroundTop(left + p.Width() / 2) - p.Height(), frameIndex);
}

void TEnemyStandIns::Aircraft(const std::string& picture, int x, int y, const std::string& shot,
                              int rotation, double stepX, double stepY, int ticks) {
    const TPictureCollectionItem& p = BattlePicture(picture);
    p.DrawFrame(F, x, y, 0);
    if (shot.empty())
        return;
    const TPictureCollectionItem& s = BattlePicture(shot);
    // The launch point is the aircraft's middle column, three quarters of the way down: for a
    // picture 40 high at y = 110 that is 140.
    const double startX = x + p.Width() / 2.0, startY = y + p.Height() - p.Height() / 4.0;
    // The shot's position after ticks steps is rounded to whole pixels; with a step of 7.5 and 4
    // ticks the shot is 30 pixels right of the launch point.
    s.DrawFrameRotated(F, Round(startX + ticks * stepX), Round(startY + ticks * stepY), s.Width(),
                       s.Height(), 0, 0.5, 0.5, rotation);
}

void TEnemyStandIns::Soldier(const std::string& picture, int x, bool facingLeft, int ticks) {
    const TPictureCollectionItem& p = BattlePicture(picture);
    // The same ground rule as OnGround: the soldier's feet sit on the road at his middle column.
    const int y = road::GroundTop(x + p.Width() / 2) - p.Height();
    p.DrawFrame(F, x, y, SoldierFrame);
    const int travelled = SoldierShotStep * ticks;
    // Facing left the shot leaves his left edge and moves left; facing right it leaves x plus his
    // width. At x = 730 facing left with 2 ticks it is drawn at 710.
    Draw("Bullet2", facingLeft ? x - travelled : x + p.Width() + travelled, y + SoldierGunDrop);
}
