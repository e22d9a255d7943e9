#include "label.h"

#include "utf16.h"

#include <algorithm>

TLabelControl::TLabelControl(const TControlDescription &Form, HWND Parent, const RECT &Box,
                             HFONT Font, int RightEdge)
    : TControl(Form, Parent, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, Box, Font), Font(Font),
      HomeLeft(Box.left), Top(Box.top), RightEdge(RightEdge) {}

void TLabelControl::SetCaption(std::u16string_view Caption) {
    SetText(Caption);
    FitToCaption();
}

void TLabelControl::FitToCaption() {
    const std::wstring Caption = Wide(Text());
    HDC Canvas = GetDC(Handle());
    HGDIOBJ Before = SelectObject(Canvas, Font);
    SIZE Extent{};
    GetTextExtentPoint32W(Canvas, Caption.c_str(), static_cast<int>(Caption.size()), &Extent);
    TEXTMETRICW Metrics{};
    GetTextMetricsW(Canvas, &Metrics);
    SelectObject(Canvas, Before);
    ReleaseDC(Handle(), Canvas);

    const int Width = Extent.cx;
    // A caption too long for the room left of the edge starts at the edge
    // minus its width, even if that is left of home: it is better shown
    // whole over the space before it than cut off by the window's frame.
    const int Left = RightEdge == NoRightEdge ? HomeLeft : std::min(HomeLeft, RightEdge - Width);
    SetWindowPos(Handle(), nullptr, Left, Top, Width, Metrics.tmHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}
