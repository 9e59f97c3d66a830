#pragma once

// The window's own events and its two plain timers.

// The freeze timer: ends a freeze that is not a pause, with the vehicle back at its start.
void Timer2Timer();
// The game-over delay: ends a lost game, or waits for a click when its screen has gone.
void Timer3Timer();
// The window is never closed directly; on the menus the request becomes the "Exit?" question.
void FormCloseQuery();
// Losing the focus pauses, on any screen.
void FormDeactivate();
// Maximise becomes full screen; minimise during play pauses.
void WMGetSysCommand(int Command);
// Switches to the display mode Config.Windowed asks for, and saves the settings. A display that
// refuses full screen leaves the game in its window, with this said and the settings to match.
void ApplyDisplayMode();
inline constexpr const char* FullScreenRefusedText =
    "The display cannot show the game full screen; it stays in a window.";
// The desktop session asks the program to end: the settings are kept, then it ends.
void SessionEnd();
