/*
 * Takes the screen's horizontal pixels per inch, or 96 if none is reported.
 */
#include "systemscale.h"

TDesignScale SystemDesignScale() {
    HDC Screen = GetDC(nullptr);
    const int PixelsPerInch = GetDeviceCaps(Screen, LOGPIXELSX);
    ReleaseDC(nullptr, Screen);
    return TDesignScale(PixelsPerInch > 0 ? PixelsPerInch : 96);
}
