/*
 * Finds entries of the form table by a linear scan and hands back references into the table
 * itself, so the first match wins and the result lives as long as the table does. A lookup that
 * finds nothing ends in NoControlNamed, which never returns; that is why the functions need no
 * result for a miss.
 */
#include "form/formdescription.h"

#include <cstdio>
#include <cstdlib>

namespace {

const char *KindWords(TControlKind Kind) {
    switch (Kind) {
    case TControlKind::StaticText:
        return "static text";
    case TControlKind::Label:
        return "label";
    case TControlKind::Shape:
        return "shape";
    case TControlKind::Button:
        return "button";
    }
    return "control";
}

} // namespace

void NoControlNamed(std::string_view What, std::string_view Name) {
    // Written piece by piece: formatted output would bring all of printf into
    // the page's download for a message that a finished form never causes.
    std::fputs("kavelin: the form has no ", stderr);
    // A string_view need not end in a null character, so its length goes along to fwrite; fputs
    // could read past its end.
    std::fwrite(What.data(), 1, What.size(), stderr);
    std::fputs(" ", stderr);
    std::fwrite(Name.data(), 1, Name.size(), stderr);
    std::fputs("\n", stderr);
    std::abort();
}

const TControlDescription &FormControlNamed(const TFormDescription &Form, std::string_view Name,
                                            TControlKind Kind) {
    for (const TControlDescription &Control : Form.Controls)
        if (Control.Kind == Kind && Control.Name == Name)
            return Control;
    NoControlNamed(KindWords(Kind), Name);
}

const TMenuEntryDescription &FormMenuItemNamed(const TFormDescription &Form,
                                               std::string_view Name) {
    // An entry that opens a submenu is passed over even when its name matches, so asking for one
    // ends as a miss.
    for (const TMenuEntryDescription &Entry : Form.Menu)
        if (!Entry.Submenu && Entry.Name == Name)
            return Entry;
    NoControlNamed("menu item", Name);
}

const TTimerDescription &FormTimerNamed(const TFormDescription &Form, std::string_view Name) {
    if (Form.Timer.Name != Name)
        NoControlNamed("timer", Name);
    return Form.Timer;
}
