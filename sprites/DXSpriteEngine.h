#pragma once

#include "DXDraw.h"
#include "Sprite.h"

// Binds the sprite tree to the window's drawing surface and follows it when it is recreated.
class TDXSpriteEngine : private TDXDrawListener {
  public:
    TDXSpriteEngine() = default;
    ~TDXSpriteEngine() override;
    TDXSpriteEngine(const TDXSpriteEngine&) = delete;
    TDXSpriteEngine& operator=(const TDXSpriteEngine&) = delete;

    TSpriteEngine Engine;

    TDXDraw* DXDraw() const { return FDXDraw; }
    void SetDXDraw(TDXDraw* Value);

    void Move(int Tick) { Engine.Move(Tick); }
    void PurgeDead() { Engine.PurgeDead(); }
    void Draw();

  private:
    void DXDrawInitialized(TSurface& Surface) override { Engine.SetSurface(&Surface); }
    void DXDrawFinalized() override { Engine.SetSurface(nullptr); }
    void DXDrawDestroyed() override { SetDXDraw(nullptr); }

    TDXDraw* FDXDraw = nullptr;
};
