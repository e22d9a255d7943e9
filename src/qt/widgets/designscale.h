// The form's layout rules (form/designscale.h) applied to the window that uic
// builds from the form: every place, size and font height scaled to the
// screen once, so that it has the same physical size everywhere.
#pragma once

#include "form/designscale.h"

class QMainWindow;
class QScreen;

// The form's scale on the screen, in logical pixels. Qt already maps logical
// pixels to the screen's own through the device pixel ratio, so this is the
// screen's logical resolution.
TDesignScale DesignScale(const QScreen *screen);

// Scales the form laid out by its description. Controls keep the design
// places and sizes given to them; fonts come from the dynamic property
// "designFontHeight" (a character height in design units), a control's
// "rightEdge" from "designRightEdge", and the window's
// client area and place from "designClientSize" and "designPlace".
void ScaleFromDesign(QMainWindow &Window);
