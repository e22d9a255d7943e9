// The frame fitted once it is made, by the game and by the start-up
// benchmark's bare window alike. The frame was sized for a menu bar of one
// line; whatever the bar turned out to take, the client area gets the wanted
// size. The whole frame stays in the work area of its monitor, clear of the
// task bar: where it was put if it fits, otherwise moved in as little as it
// takes, and cut to the work area only where it is larger, so that its title
// bar and close box are always on the screen.
#pragma once

#include <windows.h>

#include <algorithm>

inline void FitFrameToClient(HWND Window, int ClientWidth, int ClientHeight) {
    RECT Client, Frame;
    GetClientRect(Window, &Client);
    GetWindowRect(Window, &Frame);
    const LONG Width = Frame.right - Frame.left + ClientWidth - (Client.right - Client.left);
    const LONG Height = Frame.bottom - Frame.top + ClientHeight - (Client.bottom - Client.top);
    MONITORINFO Monitor{};
    Monitor.cbSize = sizeof Monitor;
    GetMonitorInfoW(MonitorFromRect(&Frame, MONITOR_DEFAULTTOPRIMARY), &Monitor);
    const RECT &Area = Monitor.rcWork;
    const LONG KeptWidth = std::min(Width, Area.right - Area.left);
    const LONG KeptHeight = std::min(Height, Area.bottom - Area.top);
    const LONG Left = std::clamp(Frame.left, Area.left, Area.right - KeptWidth);
    const LONG Top = std::clamp(Frame.top, Area.top, Area.bottom - KeptHeight);
    const RECT Placed{Left, Top, Left + KeptWidth, Top + KeptHeight};
    if (!EqualRect(&Placed, &Frame))
        SetWindowPos(Window, nullptr, Placed.left, Placed.top, KeptWidth, KeptHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}
