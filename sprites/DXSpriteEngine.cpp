/*
 * Registers the sprite engine with one TDXDraw, handing it each new surface, and draws only while
 * one exists.
 */
#include "DXSpriteEngine.h"

TDXSpriteEngine::~TDXSpriteEngine() {
    SetDXDraw(nullptr);
}

void TDXSpriteEngine::SetDXDraw(TDXDraw* Value) {
    if (FDXDraw)
        FDXDraw->UnregisterListener(this);
    FDXDraw = Value;
    if (FDXDraw)
        FDXDraw->RegisterListener(this);
}

void TDXSpriteEngine::Draw() {
    if (FDXDraw && FDXDraw->Initialized())
        Engine.Draw();
}
