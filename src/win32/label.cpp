#include "label.h"

#include "form/designscale.h"
#include "utf16.h"

namespace {

// The box of Caption in Font, measured on a memory canvas, which needs no
// window: a label is made at its size rather than resized once it is there.
RECT CaptionBox(HFONT Font, std::u16string_view Caption, int HomeLeft, int Top, int RightEdge) {
    const std::wstring Text = Wide(Caption);
    HDC Canvas = CreateCompatibleDC(nullptr);
    HGDIOBJ Before = SelectObject(Canvas, Font);
    SIZE Extent{};
    GetTextExtentPoint32W(Canvas, Text.c_str(), static_cast<int>(Text.size()), &Extent);
    TEXTMETRICW Metrics{};
    GetTextMetricsW(Canvas, &Metrics);
    SelectObject(Canvas, Before);
    DeleteDC(Canvas);

    const int Width = Extent.cx;
    const int Left = LabelLeft(HomeLeft, Width, RightEdge);
    return RECT{Left, Top, Left + Width, Top + Metrics.tmHeight};
}

} // namespace

TLabelControl::TLabelControl(const TControlDescription &Form, HWND Parent, const RECT &Box,
                             HFONT Font, int RightEdge, std::u16string_view Caption)
    : TControl(Form, Parent, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX,
               CaptionBox(Font, Caption, Box.left, Box.top, RightEdge), Font, Caption),
      Background(Form, nullptr), Font(Font), HomeLeft(Box.left), Top(Box.top),
      RightEdge(RightEdge) {}

void TLabelControl::SetCaption(std::u16string_view Caption) {
    SetText(Caption);
    const RECT Box = CaptionBox(Font, Caption, HomeLeft, Top, RightEdge);
    SetWindowPos(Handle(), nullptr, Box.left, Box.top, Box.right - Box.left, Box.bottom - Box.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}
