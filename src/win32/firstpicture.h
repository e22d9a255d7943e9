// The window's first picture in one go. Shown the usual way, a window has
// each of its controls erased, framed and painted, one after the other and
// each on a canvas of its own: under Wine every one of these steps takes
// calls to the window server, and for many controls they take longer than
// all the drawing. Here the window alone is erased, framed and painted, and
// each control draws itself onto the window's canvas, as it does for a
// print (WM_PRINTCLIENT).
#pragma once

#include <windows.h>

#include <span>

// Shows the hidden Window with its child Controls, which paint the whole of
// their boxes and do not overlap, as SetWindowPos shows it with Activation
// (0 or SWP_NOACTIVATE), and paints all of it before it returns.
void ShowPainted(HWND Window, std::span<const HWND> Controls, UINT Activation);
