#pragma once

#include "Rect.h"

#include <vector>

class TSpriteEngine;
class TSurface;
class TSpriteRefBase;

// A node of the sprite tree. A sprite owns its children; the engine at the root owns them all.
// Sprites are created with `new T(parent)` and handed to the tree at once; they leave it only
// through Kill and the engine's PurgeDead (or when their parent is freed).
class TSprite {
  public:
    explicit TSprite(TSprite* AParent);
    virtual ~TSprite();
    TSprite(const TSprite&) = delete;
    TSprite& operator=(const TSprite&) = delete;

    virtual void CollideWith(TSprite* Other, bool& Done);
    virtual void Render();
    virtual void Advance(int Tick);
    virtual TRect GetBounds();
    virtual bool HitTest(TSprite* Other);

    void Kill();
    void SetZ(int Value);
    void Move(int Tick);
    void Draw();
    int TestCollisions();

    double WorldX() const;
    double WorldY() const;

    TSpriteEngine* Engine() const { return FEngine; }
    TSprite* Parent() const { return FParent; }
    const std::vector<TSprite*>& Children() const { return FChildren; }
    const std::vector<TSprite*>& DrawList() const { return FDrawList; }
    bool Killed() const { return FKilled; }
    int Z() const { return FZ; }

    bool Collidable = true;
    bool Movable = true;
    bool Visible = true;
    double X = 0;
    double Y = 0;
    int Width = 0;
    int Height = 0;

  private:
    friend class TSpriteEngine;
    friend class TSpriteRefBase;

    void InsertIntoDrawList(TSprite* Child);
    void RemoveChild(TSprite* Child);
    void CollisionVisit();

    TSpriteEngine* FEngine = nullptr;
    TSprite* FParent = nullptr;
    std::vector<TSprite*> FChildren;
    std::vector<TSprite*> FDrawList;
    bool FKilled = false;
    int FZ = 0;
    TSpriteRefBase* FRefs = nullptr; // references to this sprite, cleared when it is freed
};

class TSpriteEngine : public TSprite {
  public:
    TSpriteEngine();
    ~TSpriteEngine() override;

    void PurgeDead();
    void Draw();

    TSurface* Surface() const { return FSurface; }
    void SetSurface(TSurface* Value);

    int AllCount = 0;
    int CollisionCount = 0;
    bool CollisionDone = false;
    TRect CollisionRect;
    TSprite* CollisionSprite = nullptr;
    std::vector<TSprite*> DeadList;
    int DrawCount = 0;
    TRect SurfaceRect;

  private:
    TSurface* FSurface = nullptr;
};
