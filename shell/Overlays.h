#pragma once

class TCanvas;

// The texts the frame writes over the sprites for the current screen.
void DrawOverlays(TCanvas& Canvas);
