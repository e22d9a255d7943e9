// The menu bar of the form: its tree, captions and check marks as the form
// gives them. An item reports its choice to the window as WM_COMMAND with its
// command ID; it never checks itself, only the game's handlers set marks.
#pragma once

#include "form/formdescription.h"
#include "game/form.h"

#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <string_view>

class TMenuItemControl final : public IMenuItem {
public:
    // Window holds the handle of the window the choice goes to; the item is
    // made before the window, which sets the handle when it is created.
    TMenuItemControl(const TMenuEntryDescription &Form, const HWND &Window, HMENU Menu,
                     UINT Position)
        : Form(Form), Window(Window), Menu(Menu), Position(Position) {}

    void SetChecked(bool Checked) override;
    // Takes the way the player's choice takes, and returns once the handler
    // has run.
    void Click() override;

    const TMenuEntryDescription &Form;

private:
    const HWND &Window;
    // The menu it stands in, and where.
    HMENU Menu;
    UINT Position;
};

// The menu bar of a window. It is made before the window, which takes it
// when it is created, at no cost beyond its own, and destroys it with itself.
class TMainMenu {
public:
    // Caption gives each entry's caption in the player's language; Window
    // holds the handle of the window that will have the bar, once it is made.
    TMainMenu(const TFormDescription &Form, const HWND &Window,
              const std::function<std::u16string(const TCaption &)> &Caption);
    TMainMenu(const TMainMenu &) = delete;
    TMainMenu &operator=(const TMainMenu &) = delete;

    HMENU Bar() const { return MenuBar; }
    TMenuItemControl *Named(std::string_view Name);

private:
    HMENU MenuBar;
    std::deque<TMenuItemControl> Items;
};
