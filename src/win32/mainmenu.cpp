/*
 * Builds the menu bar in one pass over the form's flat table and keeps an item object for each
 * entry, which later finds its menu entry by position. A submenu must stand in the table before
 * its children, since they look up its handle by its index.
 */
#include "mainmenu.h"

#include "controlids.h"
#include "utf16.h"

#include <vector>

namespace {

// Menus read "&" as the mark of an access key; the form's captions have none.
std::wstring Literally(std::u16string_view Caption) {
    // "A&B" becomes "A&&B", which a menu draws with a single ampersand.
    std::wstring Text;
    for (const char16_t Unit : Caption) {
        if (Unit == u'&')
            Text += L'&';
        Text += static_cast<wchar_t>(Unit);
    }
    return Text;
}

} // namespace

void TMenuItemControl::SetChecked(bool Checked) {
    CheckMenuItem(Menu, Position, MF_BYPOSITION | (Checked ? MF_CHECKED : MF_UNCHECKED));
}

void TMenuItemControl::Click() {
    SendMessageW(Window, WM_COMMAND, MAKEWPARAM(MenuCommandId(Form), 0), 0);
}

TMainMenu::TMainMenu(const TFormDescription &Form, const HWND &Window,
                     const std::function<std::u16string(const TCaption &)> &Caption)
    : MenuBar(CreateMenu()) {
    // The menu each entry opens, by the entry's place in the table.
    std::vector<HMENU> Opens(Form.Menu.size(), nullptr);
    std::vector<UINT> Filled(Form.Menu.size(), 0);
    UINT BarFilled = 0;
    for (std::size_t Index = 0; Index < Form.Menu.size(); ++Index) {
        const TMenuEntryDescription &Entry = Form.Menu[Index];
        const bool OnBar = Entry.Parent < 0;
        HMENU Parent = OnBar ? MenuBar : Opens[static_cast<std::size_t>(Entry.Parent)];
        // A reference, so that the increment at the end of the loop advances this parent's own
        // counter. Its value before that is the zero-based position of the entry just appended.
        UINT &Position = OnBar ? BarFilled : Filled[static_cast<std::size_t>(Entry.Parent)];
        const std::wstring Text = Literally(Caption(Entry.Caption));
        if (Entry.Submenu) {
            Opens[Index] = CreatePopupMenu();
            AppendMenuW(Parent, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(Opens[Index]),
                        Text.c_str());
        } else {
            AppendMenuW(Parent, MF_STRING | (Entry.Checked ? MF_CHECKED : MF_UNCHECKED),
                        static_cast<UINT_PTR>(MenuCommandId(Entry)), Text.c_str());
        }
        Items.emplace_back(Entry, Window, Parent, Position++);
    }
}

// Null when no entry has the name. The pointer stays good as long as the menu object, because
// Items is filled only in the constructor.
TMenuItemControl *TMainMenu::Named(std::string_view Name) {
    for (TMenuItemControl &Item : Items)
        if (Item.Form.Name == Name)
            return &Item;
    return nullptr;
}
