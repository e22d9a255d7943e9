#include "statictext.h"

#include "annotatedaccessible.h"
#include "utf16.h"

#include <windowsx.h>

#include <algorithm>
#include <vector>

namespace {

// The system's STATIC class, which the static text's own class passes on to.
WNDCLASSEXW StaticClass{};

// Every static text there is. The program keeps them rather than each window
// a pointer to its own: under Wine, storing anything in a window is one more
// call to the server for each control at start-up.
std::vector<const TStaticTextControl *> &Made() {
    static std::vector<const TStaticTextControl *> Controls;
    return Controls;
}

} // namespace

// SS_NOTIFY makes the control answer hit tests, so that the mouse reaches it
// rather than the window behind; its presses are taken here before the
// STATIC class would report them.
TStaticTextControl::TStaticTextControl(const TControlDescription &Form, HWND Parent,
                                       const RECT &Box, HFONT Font, const TShapeControl *Under,
                                       std::u16string_view Caption, std::u16string_view Description,
                                       std::u16string_view BlankName)
    : TControl(Form, Parent,
               WindowClass(reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(Parent, GWLP_HINSTANCE))),
               SS_CENTER | SS_NOTIFY | SS_NOPREFIX, Box, Font, Caption),
      Background(Form, Under), SpokenDescription(Wide(Description)),
      SpokenBlankName(Wide(BlankName)) {
    Made().push_back(this);
}

TStaticTextControl::~TStaticTextControl() { std::erase(Made(), this); }

const TStaticTextControl *TStaticTextControl::OfWindow(HWND Window) {
    const auto Found = std::find_if(Made().begin(), Made().end(), [Window](const auto *Each) {
        return Each->Handle() == Window;
    });
    return Found == Made().end() ? nullptr : *Found;
}

// A class of its own built on STATIC, registered once: the control is a
// STATIC in all but what it does here. Subclassing each control instead would
// cost two calls to Wine's server for each at start-up and one more for every
// message it ever gets, there to find its subclass procedure again.
const wchar_t *TStaticTextControl::WindowClass(HINSTANCE Instance) {
    static const wchar_t *const Name = [Instance] {
        StaticClass.cbSize = sizeof StaticClass;
        GetClassInfoExW(nullptr, L"STATIC", &StaticClass);
        WNDCLASSEXW Own = StaticClass;
        Own.lpfnWndProc = &TStaticTextControl::WindowProc;
        Own.hInstance = Instance;
        Own.lpszClassName = L"TStaticText";
        // A class of the program's own is local, never global.
        Own.style &= ~static_cast<UINT>(CS_GLOBALCLASS);
        RegisterClassExW(&Own);
        return Own.lpszClassName;
    }();
    return Name;
}

LRESULT CALLBACK TStaticTextControl::WindowProc(HWND Window, UINT Message, WPARAM W, LPARAM L) {
    switch (Message) {
    case WM_GETOBJECT:
        if (static_cast<LONG>(L) == OBJID_CLIENT) {
            if (const TStaticTextControl *Self = OfWindow(Window))
                if (const LRESULT Object = AnnotatedAccessibleObject(
                        Window, W, Self->SpokenDescription, Self->SpokenBlankName))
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
    }
    return CallWindowProcW(StaticClass.lpfnWndProc, Window, Message, W, L);
}
