// The form is drawn in design units, pixels at 120 pixels per inch. Building
// the window scales every place, size and font height of it to the screen
// once, so that it has the same physical size everywhere.
#pragma once

class QMainWindow;
class QScreen;

inline constexpr double DesignPixelsPerInch = 120.0;

// Logical pixels per design unit on the screen. Qt already maps logical
// pixels to the screen's own through the device pixel ratio, so this is the
// screen's logical resolution over the design resolution.
double DesignScale(const QScreen *screen);

// Scales the form laid out by its description. Controls keep the design
// places and sizes given to them; fonts come from the dynamic property
// "designFontHeight" (a character height in design units), a control's
// "rightEdge" from "designRightEdge", and the window's
// client area and place from "designClientSize" and "designPlace".
void ScaleFromDesign(QMainWindow &Window);
