// The program's entry: the player's language, the one window, the message
// loop, which hands the window's keys to the dialog manager first. Nothing is
// read at start-up and nothing is saved at the end.

#include "kavelin.h"
#include "language.h"

#include <commctrl.h>
#include <imm.h>
#include <windows.h>

int WINAPI wWinMain(HINSTANCE Instance, HINSTANCE, PWSTR, int ShowCommand) {
    // The game takes no text, so an input method has nothing to do here; left
    // on, it would start up with the first window and again when the window
    // is first activated, and the player would wait for it.
    ImmDisableIME(static_cast<DWORD>(-1));
    // The manifest asks for version 6 of the common controls, which draws
    // the push button in the system's visual style once the library is in.
    INITCOMMONCONTROLSEX Controls{sizeof Controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&Controls);

    TfKavelin Window(Instance, PlayerTranslation());
    Window.Show(ShowCommand);
    MSG Message{};
    while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
        // The dialog manager takes the window's keys first, as in any dialog:
        // Enter presses the focused push button. What it does not take, it
        // translates and dispatches itself.
        const HWND Main = Window.Handle();
        if (Main && IsDialogMessageW(Main, &Message))
            continue;
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
    // However the window was closed, it posted status 0.
    return static_cast<int>(Message.wParam);
}
