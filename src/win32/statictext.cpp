#include "statictext.h"

#include "annotatedaccessible.h"
#include "utf16.h"

#include <commctrl.h>
#include <windowsx.h>

// SS_NOTIFY makes the control answer hit tests, so that the mouse reaches it
// rather than the window behind; its presses are taken here before the
// STATIC class would report them.
TStaticTextControl::TStaticTextControl(const TControlDescription &Form, HWND Parent,
                                       const RECT &Box, HFONT Font, const TShapeControl *Under,
                                       std::u16string_view Caption, std::u16string_view Description,
                                       std::u16string_view BlankName)
    : TControl(Form, Parent, L"STATIC", SS_CENTER | SS_NOTIFY | SS_NOPREFIX, Box, Font, Caption),
      Background(Form, Under), SpokenDescription(Wide(Description)),
      SpokenBlankName(Wide(BlankName)) {
    SetWindowSubclass(Handle(), &TStaticTextControl::Subclassed, 0,
                      reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK TStaticTextControl::Subclassed(HWND Window, UINT Message, WPARAM W, LPARAM L,
                                                UINT_PTR Id, DWORD_PTR Data) {
    switch (Message) {
    case WM_GETOBJECT:
        if (static_cast<LONG>(L) == OBJID_CLIENT) {
            const auto *Self = reinterpret_cast<const TStaticTextControl *>(Data);
            if (const LRESULT Object = AnnotatedAccessibleObject(Window, W, Self->SpokenDescription,
                                                                 Self->SpokenBlankName))
                return Object;
        }
        break;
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
        RemoveWindowSubclass(Window, &TStaticTextControl::Subclassed, Id);
        break;
    }
    return DefSubclassProc(Window, Message, W, L);
}
