#pragma once

#include "Application.h"
#include "platform/Platform.h"
#include "sprites/Canvas.h"
#include "sprites/DXDraw.h"
#include "sprites/DXImageList.h"
#include "sprites/DXInput.h"
#include "sprites/DXSpriteEngine.h"
#include "sprites/DXTimer.h"
#include "sprites/Timer.h"
#include "sprites/sound/DXSound.h"
#include "sprites/sound/DXWaveList.h"

#include <functional>

// The game window. It owns every component the game uses and runs one frame per tick of
// its frame timer.
class TForm1 {
  public:
    static constexpr const char* Caption = "Brontovar";
    static constexpr int ClientWidth = 800;
    static constexpr int ClientHeight = 600;

    // Opens the window and runs FormCreate.
    TForm1(platform::Platform& platform, TApplication& application);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    platform::Platform& Platform;
    TApplication& Application;

    TDXTimer DXTimer1;
    TDXSpriteEngine DXSpriteEngine1;
    TDXImageList GameImgs;
    TDXImageList DXImageList1;
    TDXInput DXInput1;
    TTimer Timer2;
    TDXDraw DXDraw1;
    TTimer Timer3;
    TDXSound DXSound1;
    TDXWaveList DXWaveList1;

    void FormCreate();
    void DXTimer1Timer(int LagCount);
    // One frame into the back buffer, everything but showing it.
    void DrawFrame();
    void HandleEvent(const platform::Event& Event);
    // A modal message box with the window's caption.
    void ShowMessage(const std::string& Text);
    // Draws on the back buffer's canvas, whose font stays as the last drawing left it, frame
    // after frame.
    void DrawOnBackBuffer(const std::function<void(TCanvas&)>& Draw);

  private:
    TCanvas::TFont FBackBufferFont;
};
