// What shows behind a caption of the form, and in which colour the caption
// is drawn. The form's static texts and labels are transparent: over a shape
// they show its fill, elsewhere the window's face. A caption the form gives a
// colour of its own, as the tiles' numbers on their yellow faces, keeps it on
// every scheme; the others take the system's, which may be light on dark. A
// STATIC control paints its box with the brush its parent gives it for
// WM_CTLCOLORSTATIC, so the parent answers with this.
#pragma once

#include "form/formdescription.h"
#include "shape.h"

#include <windows.h>

class TCaptionBackground {
public:
    // Under is the shape the caption lies on, or nullptr for the window.
    TCaptionBackground(const TControlDescription &Form, const TShapeControl *Under)
        : Under(Under), OwnInk(Form.OwnFontColor), Ink(Form.FontColor & 0x00FFFFFF) {}

    // Sets Canvas's colours for the caption and returns the brush of its box.
    HBRUSH Prepare(HDC Canvas) const;

private:
    const TShapeControl *Under;
    bool OwnInk;
    // TColor and COLORREF are both 0x00BBGGRR.
    COLORREF Ink;
};
