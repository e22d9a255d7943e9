#include "statictext.h"

#include <commctrl.h>
#include <windowsx.h>

// SS_NOTIFY makes the control answer hit tests, so that the mouse reaches it
// rather than the window behind; its presses are taken here before the
// STATIC class would report them.
TStaticTextControl::TStaticTextControl(const TControlDescription &Form, HWND Parent,
                                       const RECT &Box, HFONT Font, const TShapeControl *Under,
                                       std::u16string_view Caption)
    : TControl(Form, Parent, L"STATIC", SS_CENTER | SS_NOTIFY | SS_NOPREFIX, Box, Font, Caption),
      Background(Under) {
    SetWindowSubclass(Handle(), &TStaticTextControl::TakeClicks, 0, 0);
}

LRESULT CALLBACK TStaticTextControl::TakeClicks(HWND Window, UINT Message, WPARAM W, LPARAM L,
                                                UINT_PTR Id, DWORD_PTR) {
    switch (Message) {
    case WM_LBUTTONDOWN:
    // The second of two quick presses: a press like any other.
    case WM_LBUTTONDBLCLK:
        SetCapture(Window);
        return 0;
    case WM_LBUTTONUP: {
        if (GetCapture() != Window)
            return 0;
        ReleaseCapture();
        RECT Box;
        GetClientRect(Window, &Box);
        if (PtInRect(&Box, POINT{GET_X_LPARAM(L), GET_Y_LPARAM(L)}))
            SendMessageW(GetParent(Window), WM_COMMAND,
                         MAKEWPARAM(GetDlgCtrlID(Window), BN_CLICKED),
                         reinterpret_cast<LPARAM>(Window));
        return 0;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(Window, &TStaticTextControl::TakeClicks, Id);
        break;
    }
    return DefSubclassProc(Window, Message, W, L);
}
