// What shows behind a caption of the form. The form's static texts and
// labels are transparent: over a shape they show its fill, elsewhere the
// window's face. A STATIC control paints its box with the brush its parent
// gives it for WM_CTLCOLORSTATIC, so the parent answers with this.
#pragma once

#include "shape.h"

#include <windows.h>

class TCaptionBackground {
public:
    // Under is the shape the caption lies on, or nullptr for the window.
    explicit TCaptionBackground(const TShapeControl *Under) : Under(Under) {}

    // Sets Canvas's colours for the caption and returns the brush of its box.
    HBRUSH Prepare(HDC Canvas) const;

private:
    const TShapeControl *Under;
};
