// The floor that Windows itself sets for start-up time: a window with a menu
// bar and one label, and nothing that a game adds on top. Whatever system work
// the game chooses at start-up, it does too, in the same order: the input
// method turned off for the thread, the common controls of the visual style
// loaded, the game's manifest (DPI awareness, common controls 6) and its
// icon, the game's window style and place, a client area of the game's size at
// every DPI (the form's design size, pixels at 120 pixels per inch, scaled to
// the screen's), checked against the frame once it is made and kept within
// the monitor's work area as the game keeps its own, the window painted whole
// before the message loop starts, and the loop handing keys to the dialog
// manager. Left out are only the game's
// controls, its texts and its form.

#include "form/designscale.h"
#include "win32/framefit.h"

// commctrl.h and imm.h need the types of windows.h.
#include <windows.h>

#include <commctrl.h>
#include <imm.h>


namespace {

constexpr UINT_PTR ExitCommand = 1;
// The game's: a title bar with the system menu, close and minimise, a frame
// that may be dragged, and children that the window paints around.
constexpr DWORD Style =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME | WS_CLIPCHILDREN;

LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
    switch (Message) {
    case WM_COMMAND:
        if (LOWORD(WParam) == ExitCommand)
            DestroyWindow(Window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(Window, Message, WParam, LParam);
    }
}

HICON MainIcon(HINSTANCE Instance, int Width, int Height) {
    return static_cast<HICON>(LoadImageW(Instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(Width),
                                         GetSystemMetrics(Height), LR_DEFAULTCOLOR | LR_SHARED));
}

} // namespace

int WINAPI wWinMain(HINSTANCE Instance, HINSTANCE, PWSTR, int ShowCommand) {
    ImmDisableIME(static_cast<DWORD>(-1));
    INITCOMMONCONTROLSEX Controls{sizeof Controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&Controls);

    HDC Screen = GetDC(nullptr);
    const int PixelsPerInch = GetDeviceCaps(Screen, LOGPIXELSX);
    ReleaseDC(nullptr, Screen);
    const TDesignScale Scale(PixelsPerInch > 0 ? PixelsPerInch : 96);

    HMENU Game = CreatePopupMenu();
    AppendMenuW(Game, MF_STRING, ExitCommand, L"Exit");
    HMENU Bar = CreateMenu();
    AppendMenuW(Bar, MF_POPUP, reinterpret_cast<UINT_PTR>(Game), L"Game");

    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = WindowProc;
    Class.hInstance = Instance;
    Class.hIcon = MainIcon(Instance, SM_CXICON, SM_CYICON);
    Class.hIconSm = MainIcon(Instance, SM_CXSMICON, SM_CYSMICON);
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    Class.lpszClassName = L"BareWindow";
    RegisterClassExW(&Class);

    RECT Frame{0, 0, Scale(KavelinForm.ClientWidth), Scale(KavelinForm.ClientHeight)};
    AdjustWindowRectEx(&Frame, Style, TRUE, 0);
    HWND Window =
        CreateWindowExW(0, L"BareWindow", L"Bare window", Style, Scale(KavelinForm.PlaceLeft),
                        Scale(KavelinForm.PlaceTop), Frame.right - Frame.left,
                        Frame.bottom - Frame.top, nullptr, Bar, Instance, nullptr);
    FitFrameToClient(Window, Scale(KavelinForm.ClientWidth), Scale(KavelinForm.ClientHeight));
    CreateWindowExW(0, L"STATIC", L"A bare Win32 window", WS_CHILD | WS_VISIBLE, 10, 10, 200, 20,
                    Window, nullptr, Instance, nullptr);
    ShowWindow(Window, ShowCommand);
    UpdateWindow(Window);

    MSG Message{};
    while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
        if (IsWindow(Window) && IsDialogMessageW(Window, &Message))
            continue;
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
    return static_cast<int>(Message.wParam);
}
