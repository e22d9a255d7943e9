#include "button.h"

TButtonControl::TButtonControl(const TControlDescription &Form, HWND Parent, const RECT &Box,
                               HFONT Font)
    : TControl(Form, Parent, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, Box, Font) {}
