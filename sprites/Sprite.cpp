/*
 * Sprites form a tree rooted at the engine: each constructor links the new sprite into its
 * parent's child list and Z-sorted draw list and takes the parent's engine. Move, Draw and the
 * collision pass walk the tree from a node. The engine keeps shared counters and the state of the
 * running collision pass: its caller, rectangle, hit count and done flag. Kill only queues a
 * sprite on the engine's dead list; PurgeDead frees it, and the destructor unlinks it from its
 * parent, the dead list, the collision caller and its references.
 */
#include "Sprite.h"

#include "SpriteRef.h"
#include "Surface.h"

#include <algorithm>
#include <cmath>

namespace {

// Searched from the end: the sprites freed most often (shots, explosions) are the newest.
void Erase(std::vector<TSprite*>& list, TSprite* item) {
    // Removes only the last occurrence; base() of the following reverse iterator is the forward
    // iterator to the found element.
    auto it = std::find(list.rbegin(), list.rend(), item);
    if (it != list.rend())
        list.erase(std::next(it).base());
}

} // namespace

TSprite::TSprite(TSprite* AParent) : FParent(AParent) {
    if (!AParent)
        return;
    // The new sprite still has Z 0 here, so it lands ahead of every sibling with Z 0 or more and
    // after those with negative Z.
    AParent->FChildren.push_back(this);
    AParent->InsertIntoDrawList(this);
    auto* parentEngine = dynamic_cast<TSpriteEngine*>(AParent);
    // A child of the engine takes the engine itself, deeper sprites inherit their parent's, and
    // the engine's own FEngine stays null.
    FEngine = parentEngine ? parentEngine : AParent->FEngine;
    if (FEngine)
        ++FEngine->AllCount;
}

TSprite::~TSprite() {
    // Each child's destructor removes it from FChildren through RemoveChild, so the list shrinks
    // until empty; killed children also leave the dead list, which keeps PurgeDead from freeing
    // them a second time.
    while (!FChildren.empty())
        delete FChildren.back();
    if (FParent)
        FParent->RemoveChild(this);
    if (FEngine) {
        if (FKilled)
            Erase(FEngine->DeadList, this);
        --FEngine->AllCount;
        if (FEngine->CollisionSprite == this)
            FEngine->CollisionSprite = nullptr;
    }
    // Detach unlinks the head of the reference list and empties that reference, so each turn
    // shortens the list.
    while (FRefs)
        FRefs->Detach();
}

void TSprite::RemoveChild(TSprite* Child) {
    Erase(FChildren, Child);
    Erase(FDrawList, Child);
}

// Among equal layers the sprite inserted last goes in front of the others, so it is drawn
// underneath them.
void TSprite::InsertIntoDrawList(TSprite* Child) {
    // Binary search for the first entry whose Z is not less than the child's: for Zs [1, 2, 2, 3]
    // a new Z 2 ends with low 1 and goes before both 2s.
    int low = 0;
    int high = static_cast<int>(FDrawList.size()) - 1;
    while (low <= high) {
        const int mid = (low + high) / 2;
        if (FDrawList[mid]->FZ < Child->FZ)
            low = mid + 1;
        else
            high = mid - 1;
    }
    FDrawList.insert(FDrawList.begin() + low, Child);
}

void TSprite::CollideWith(TSprite*, bool&) {}
void TSprite::Render() {}
void TSprite::Advance(int) {}
bool TSprite::HitTest(TSprite*) {
    // True leaves the engine's rectangle test as the whole collision verdict.
    return true;
}

TRect TSprite::GetBounds() {
    // World coordinates are truncated toward zero, so -0.5 and 0.5 both land on pixel 0.
    return Bounds(static_cast<int>(std::trunc(WorldX())), static_cast<int>(std::trunc(WorldY())),
                  Width, Height);
}

double TSprite::WorldX() const {
    // Positions are relative to the parent; the engine at the root contributes its own X and Y.
    return FParent ? FParent->WorldX() + X : X;
}
double TSprite::WorldY() const {
    return FParent ? FParent->WorldY() + Y : Y;
}

void TSprite::Kill() {
    // Repeated calls and sprites without an engine do nothing; until PurgeDead the sprite is still
    // moved and drawn and can still be met by other sprites' collision passes.
    if (FEngine && !FKilled) {
        FKilled = true;
        FEngine->DeadList.push_back(this);
    }
}

void TSprite::SetZ(int Value) {
    if (FZ == Value)
        return;
    FZ = Value;
    // Re-sorting in the parent's draw list places the sprite ahead of siblings that share its new
    // Z.
    if (FParent) {
        Erase(FParent->FDrawList, this);
        FParent->InsertIntoDrawList(this);
    }
}

// Children made during the pass start moving in the next frame.
void TSprite::Move(int Tick) {
    // A sprite that is not Movable freezes its whole subtree.
    if (!Movable)
        return;
    Advance(Tick);
    const size_t count = FChildren.size();
    for (size_t i = 0; i < count; ++i)
        FChildren[i]->Move(Tick);
}

void TSprite::Draw() {
    if (!Visible)
        return;
    // Only the sprite's own Render depends on lying on the surface; its children are drawn
    // regardless, in ascending Z, so higher ones paint over lower ones.
    if (FEngine && OverlapRect(GetBounds(), FEngine->SurfaceRect)) {
        Render();
        ++FEngine->DrawCount;
    }
    const size_t count = FDrawList.size();
    for (size_t i = 0; i < count; ++i)
        FDrawList[i]->Draw();
}

int TSprite::TestCollisions() {
    // The engine itself, killed sprites and sprites that cannot collide test nothing and return 0.
    if (!FEngine || FKilled || !Collidable)
        return 0;
    TSpriteEngine& engine = *FEngine;
    engine.CollisionCount = 0;
    engine.CollisionDone = false;
    engine.CollisionRect = GetBounds();
    engine.CollisionSprite = this;
    // The pass starts at the engine's top-level children so every sprite in the tree can be
    // reached; CollisionSprite stays set after the pass ends.
    const size_t count = engine.FChildren.size();
    for (size_t i = 0; i < count; ++i)
        engine.FChildren[i]->CollisionVisit();
    return engine.CollisionCount;
}

// The done flag only keeps the pass out of children; every child of the engine is still
// visited, so a caller that killed itself keeps receiving the sprites it overlaps.
void TSprite::CollisionVisit() {
    // A sprite that cannot collide hides its children from the pass too.
    if (!Collidable)
        return;
    TSpriteEngine& engine = *FEngine;
    TSprite* caller = engine.CollisionSprite;
    // Both sides must accept the hit, so a pixel-exact sprite refines the test whether it is the
    // caller or the one visited.
    if (caller && caller != this && OverlapRect(GetBounds(), engine.CollisionRect) &&
        caller->HitTest(this) && HitTest(caller)) {
        ++engine.CollisionCount;
        caller->CollideWith(this, engine.CollisionDone);
        // A caller that switched off its collisions or killed itself in CollideWith ends the
        // descent, as if it had set Done.
        if (!caller->Collidable || caller->FKilled)
            engine.CollisionDone = true;
    }
    if (engine.CollisionDone)
        return;
    const size_t count = FChildren.size();
    for (size_t i = 0; i < count; ++i)
        FChildren[i]->CollisionVisit();
}

TSpriteEngine::TSpriteEngine() : TSprite(nullptr) {}

TSpriteEngine::~TSpriteEngine() {
    // Children go first, while the counters they update still exist.
    while (!Children().empty())
        delete Children().back();
}

void TSpriteEngine::PurgeDead() {
    // Each deletion erases the sprite from DeadList in its destructor, along with any killed
    // descendants freed with it, so back() names a sprite not yet freed.
    while (!DeadList.empty())
        delete DeadList.back();
}

void TSpriteEngine::Draw() {
    // Resetting DrawCount makes it count the sprites rendered in this frame only.
    DrawCount = 0;
    TSprite::Draw();
}

void TSpriteEngine::SetSurface(TSurface* Value) {
    FSurface = Value;
    // A null surface leaves SurfaceRect and the engine's size as they were.
    if (Value) {
        SurfaceRect = Value->ClientRect();
        Width = Value->Width();
        Height = Value->Height();
    }
}
