/*
 * Sets the canvas's background colour to match the returned brush, so text cells blend into the
 * box.
 */
#include "captionbackground.h"

HBRUSH TCaptionBackground::Prepare(HDC Canvas) const {
    SetTextColor(Canvas, OwnInk ? Ink : GetSysColor(COLOR_WINDOWTEXT));
    if (Under) {
        SetBkColor(Canvas, Under->Fill());
        return Under->Brush();
    }
    SetBkColor(Canvas, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
}
