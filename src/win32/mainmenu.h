// The menu bar of the form: its tree, captions and check marks as the form
// gives them. An item reports its choice to the window as WM_COMMAND with its
// command ID; it never checks itself, only the game's handlers set marks.
#pragma once

#include "formdescription.h"
#include "game/form.h"

#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <string_view>

class TMenuItemControl final : public IMenuItem {
public:
    TMenuItemControl(const TMenuEntryDescription &Form, HWND Window, HMENU Menu, UINT Position)
        : Form(Form), Window(Window), Menu(Menu), Position(Position) {}

    void SetChecked(bool Checked) override;
    // Takes the way the player's choice takes, and returns once the handler
    // has run.
    void Click() override;

    const TMenuEntryDescription &Form;

private:
    HWND Window;
    // The menu it stands in, and where.
    HMENU Menu;
    UINT Position;
};

// The menu bar of Window, which destroys it with itself.
class TMainMenu {
public:
    // Caption gives each entry's caption in the player's language.
    TMainMenu(const TFormDescription &Form, HWND Window,
              const std::function<std::u16string(const TCaption &)> &Caption);
    TMainMenu(const TMainMenu &) = delete;
    TMainMenu &operator=(const TMainMenu &) = delete;

    TMenuItemControl *Named(std::string_view Name);

private:
    std::deque<TMenuItemControl> Items;
};
