/*
 * Hands the BUTTON window class and its styles to TControl, which creates the window.
 */
#include "button.h"

TButtonControl::TButtonControl(const TControlDescription &Form, HWND Parent, const RECT &Box,
                               HFONT Font, std::u16string_view Caption)
    : TControl(Form, Parent, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, Box, Font, Caption) {}
