#include "statictext.h"

// SS_NOTIFY makes the control answer hit tests and report STN_CLICKED (and
// STN_DBLCLK for the second of two quick clicks) to its parent.
TStaticTextControl::TStaticTextControl(const TControlDescription &Form, HWND Parent,
                                       const RECT &Box, HFONT Font, const TShapeControl *Under,
                                       std::u16string_view Caption)
    : TControl(Form, Parent, L"STATIC", SS_CENTER | SS_NOTIFY | SS_NOPREFIX, Box, Font, Caption),
      Background(Under) {}
