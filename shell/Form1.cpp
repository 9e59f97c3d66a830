/*
 * Builds the main game window and wires it into TApplication. The constructor sets the timers'
 * intervals and handlers, registers the three timers and the event handler, opens the window, and
 * initializes drawing and sound. It then runs FormCreate under Guarded before enabling the frame
 * timer. Each DXTimer1 tick draws one frame, and HandleEvent routes platform events to the form's
 * handlers. Shared game state lives in G, and Form1 points to this form until its destructor
 * clears it.
 */
#include "Form1.h"

#include "GameState.h"
#include "Overlays.h"
#include "Random.h"
#include "Screens.h"
#include "Settings.h"
#include "Sound.h"
#include "WindowEvents.h"
#include "battle/WeaponTable.h"
#include "input/InputStates.h"
#include "input/KeyCommands.h"
#include "input/MouseControl.h"
#include "input/PadCommands.h"
#include "sprites/Canvas.h"

TForm1::TForm1(platform::Platform& platform, TApplication& application)
    : Platform(platform), Application(application), DXTimer1(platform),
      DXInput1(platform, platform), Timer2(platform), DXDraw1(platform), Timer3(platform),
      DXSound1(platform, platform.music()) {
    Form1 = this;

    DXTimer1.Interval = 20;
    DXTimer1.ActiveOnly = true;
    DXTimer1.OnTimer = [this](TDXTimer&, int lag) { DXTimer1Timer(lag); };
    DXSpriteEngine1.SetDXDraw(&DXDraw1);
    GameImgs.SetDXDraw(&DXDraw1);
    DXImageList1.SetDXDraw(&DXDraw1);
    DXWaveList1.SetDXSound(&DXSound1);
    Timer2.SetInterval(2000);
    Timer2.OnTimer = [](TTimer&) { Timer2Timer(); };
    Timer3.SetInterval(2500);
    Timer3.OnTimer = [](TTimer&) { Timer3Timer(); };

    // Timers are polled in the order they are added here.
    Application.AddTimer(&DXTimer1);
    Application.AddTimer(&Timer2);
    Application.AddTimer(&Timer3);
    Application.OnEvent = [this](const platform::Event& e) { HandleEvent(e); };

    // The window is opened before DXDraw1 and DXSound1 are initialized.
    Platform.open(Caption, ClientWidth, ClientHeight);
    DXDraw1.Initialize();
    DXSound1.Initialize();
    // An error in FormCreate shows a message box instead of ending construction, and the frame
    // timer is still enabled afterwards.
    Application.Guarded([this] { FormCreate(); });
    DXTimer1.SetEnabled(true);
}

TForm1::~TForm1() {
    // The handler captures this, so it is cleared before the form goes away.
    Application.OnEvent = nullptr;
    // The pointer is cleared only if it still points to this form.
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate() {
    const platform::GameFolders folders = Platform.gameFolders();
    G.AppDir = folders.data;
    G.SettingsDir = folders.settings;
    G.SettingsBeforeDir = folders.settingsBefore;
    G.SetNewGameTuning();
    // The loaded settings are in place before the music choice below reads them.
    LoadConfig();
    // The game always opens in a window, whatever the file said.
    G.Config.Windowed = 1;
    if (G.Config.Music)
        StartMusic(G.AppDir + MenuSong);
    Randomize(Platform.performanceCounter());
    AssignGameKeys(DXInput1.Keyboard);
    DXImageList1.LoadFromFile(G.AppDir + "Data/MData.dxg");
    GameImgs.LoadFromFile(G.AppDir + "Data/GData.dxg");
    DXWaveList1.LoadFromFile(G.AppDir + "Sound/GSnd.dxg");
    // Weapon panels are indexed from 1 to WeaponCount.
    for (int k = 1; k <= WeaponCount; ++k)
        G.PanelWeaps[k] = new TPanelWeaps(&DXSpriteEngine1.Engine, k);
    G.Paused = false;
    G.SendTick = new TChk(&DXSpriteEngine1.Engine);
    G.Background = new TFon(&DXSpriteEngine1.Engine, "FonMenu");
    G.HighlightColor = RGB(255, 153, 0);
    G.MenuIndex = 1;
    G.SavedMenuIndex = 1;
    // This runs after DXWaveList1 has loaded the sound file that provides "Beep".
    DXWaveList1.Items.Find("Beep").SetVolume(-800);
    BuildMenu();
}

void TForm1::DXTimer1Timer(int) {
    // When drawing is not possible, the tick neither draws nor flips.
    if (!DXDraw1.CanDraw())
        return;
    DrawFrame();
    DXDraw1.Flip();
}

void TForm1::DrawFrame() {
    // Input is read first, so this frame's sprite moves see it.
    DXInput1.Update(Application.Active());
    TSurface& surface = *DXDraw1.Surface();
    surface.Fill(0);
    ++G.FrameCounter;
    // The frame counter is raised before Move, so sprites move with the number of the current
    // frame.
    DXSpriteEngine1.Move(G.FrameCounter);
    // Dead sprites are removed after moving and before drawing.
    DXSpriteEngine1.PurgeDead();
    DXSpriteEngine1.Draw();
    DrawOnBackBuffer(DrawOverlays);
}

void TForm1::DrawOnBackBuffer(const std::function<void(TCanvas&)>& Draw) {
    TCanvas canvas(*DXDraw1.Surface(), Platform.text());
    // The font is carried from one canvas to the next through FBackBufferFont, so a font set in
    // one draw call stays for later ones.
    canvas.Font = FBackBufferFont;
    Draw(canvas);
    FBackBufferFont = canvas.Font;
}

void TForm1::HandleEvent(const platform::Event& Event) {
    using platform::EventType;
    switch (Event.type) {
    case EventType::KeyUp:
        FormKeyUp(Event.key, Event.alt);
        break;
    case EventType::MouseMove:
        DXDraw1MouseMove(Event.x, Event.y, Event.dx, Event.dy);
        break;
    case EventType::MouseDown:
        DXDraw1MouseDown(Event.button);
        break;
    case EventType::MouseUp:
        DXDraw1MouseUp(Event.button);
        break;
    case EventType::MouseWheel:
        FormMouseWheelDown();
        break;
    case EventType::Click:
        DXDraw1Click();
        break;
    case EventType::CloseRequest:
        FormCloseQuery();
        break;
    // TApplication has already marked the form inactive by the time this runs. Mouse buttons are
    // released before FormDeactivate.
    case EventType::FocusLost:
        MouseButtonsReleased();
        FormDeactivate();
        break;
    case EventType::SysCommand:
        WMGetSysCommand(Event.command);
        break;
    case EventType::Quit:
        SessionEnd();
        break;
    case EventType::PadButtonUp:
        PadButtonReleased(Event.pad);
        break;
    // The form ignores every other event type.
    default:
        break;
    }
}

void TForm1::ShowMessage(const std::string& Text) {
    Platform.messageBox(Caption, Text);
}
