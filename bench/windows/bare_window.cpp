// The floor that Windows itself sets for start-up time: a window with a menu
// bar and one label, and nothing that a game adds on top. It carries the
// game's manifest and loads the common controls as the game does, so that
// what the visual style and DPI awareness cost counts in the floor too. Its
// client area is the game's at every DPI: the form's design size, pixels at
// 120 pixels per inch, scaled to the screen's.

#include "form/designscale.h"

// commctrl.h needs the types of windows.h.
#include <windows.h>

#include <commctrl.h>

namespace {

constexpr UINT_PTR ExitCommand = 1;
constexpr DWORD Style = WS_OVERLAPPEDWINDOW;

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

} // namespace

int WINAPI wWinMain(HINSTANCE Instance, HINSTANCE, PWSTR, int ShowCommand) {
    INITCOMMONCONTROLSEX Controls{sizeof Controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&Controls);

    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = WindowProc;
    Class.hInstance = Instance;
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    Class.lpszClassName = L"BareWindow";
    RegisterClassExW(&Class);

    HMENU Game = CreatePopupMenu();
    AppendMenuW(Game, MF_STRING, ExitCommand, L"Exit");
    HMENU Bar = CreateMenu();
    AppendMenuW(Bar, MF_POPUP, reinterpret_cast<UINT_PTR>(Game), L"Game");

    HDC Screen = GetDC(nullptr);
    const int PixelsPerInch = GetDeviceCaps(Screen, LOGPIXELSX);
    ReleaseDC(nullptr, Screen);
    const TDesignScale Scale(PixelsPerInch);
    RECT Frame{0, 0, Scale(KavelinForm.ClientWidth), Scale(KavelinForm.ClientHeight)};
    AdjustWindowRectEx(&Frame, Style, TRUE, 0);
    HWND Window = CreateWindowExW(0, L"BareWindow", L"Bare window", Style, CW_USEDEFAULT,
                                  CW_USEDEFAULT, Frame.right - Frame.left, Frame.bottom - Frame.top,
                                  nullptr, Bar, Instance, nullptr);
    CreateWindowExW(0, L"STATIC", L"A bare Win32 window", WS_CHILD | WS_VISIBLE, 10, 10, 200, 20,
                    Window, nullptr, Instance, nullptr);
    ShowWindow(Window, ShowCommand);

    MSG Message{};
    while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
    return static_cast<int>(Message.wParam);
}
