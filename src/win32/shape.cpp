#include "shape.h"

namespace {

// TColor and COLORREF are both 0x00BBGGRR.
COLORREF ColourOf(TColor Color) { return static_cast<COLORREF>(Color & 0x00FFFFFF); }

} // namespace

TShapeControl::TShapeControl(const TControlDescription &Form, HWND Window, const RECT &Box)
    : Form(Form), Window(Window), Box(Box), Colour(ColourOf(Form.Fill)),
      FillBrush(CreateSolidBrush(Colour)) {}

TShapeControl::~TShapeControl() { DeleteObject(FillBrush); }

void TShapeControl::SetBrushColor(TColor Color) {
    const COLORREF Wanted = ColourOf(Color);
    if (Wanted == Colour)
        return;
    Colour = Wanted;
    DeleteObject(FillBrush);
    FillBrush = CreateSolidBrush(Colour);
    // The text on the shape shows the fill behind its caption: it is painted
    // anew with the shape.
    RedrawWindow(Window, &Box, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TShapeControl::Paint(HDC Canvas) const {
    RECT Inside = Box;
    FrameRect(Canvas, &Inside, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&Inside, -1, -1);
    FillRect(Canvas, &Inside, FillBrush);
}
