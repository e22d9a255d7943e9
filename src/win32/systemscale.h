// The form's layout rules (form/designscale.h) at the system's resolution,
// and their device boxes as Windows holds them. The window is built once at
// that resolution, so that it has the same physical size everywhere.
#pragma once

#include "form/designscale.h"

#include <windows.h>

// The system's pixels per inch, which the manifest makes the program's own.
TDesignScale SystemDesignScale();

inline RECT ToRect(const TDeviceRect &Box) {
    return RECT{Box.Left, Box.Top, Box.Right, Box.Bottom};
}

// A font's height as Windows takes it: minus the character height, so that
// the internal leading comes on top.
inline LONG WindowsFontHeight(const TDesignScale &Scale, int Units) {
    return -Scale.FontHeight(Units);
}
