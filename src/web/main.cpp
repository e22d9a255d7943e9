// The game in a web page: the page is already on the screen, laid out from the
// form; the game takes its elements as its controls and answers their events.
#include "pagelanguage.h"
#include "texts/languagechoice.h"
#include "webform.h"

#include <emscripten/emscripten.h>

namespace {

TWebForm *Page = nullptr;

} // namespace

// Called by the page for every event of the form it has wired, and for each
// tick of the timer.
extern "C" EMSCRIPTEN_KEEPALIVE void kavelin_event(int Index) {
    if (Page)
        Page->Raise(Index);
}

// Called by the page once the player has closed the message dialog.
extern "C" EMSCRIPTEN_KEEPALIVE void kavelin_message_closed() {
    if (Page)
        Page->MessageClosed();
}

int main() {
    const std::string Name = ChosenLanguage(PageLanguages(), [](std::string_view Candidate) {
        return TTranslation::Named(Candidate) != nullptr;
    });
    const TLanguageTable *Table = TTranslation::Named(Name);
    // Lives as long as the page: the runtime is kept when main returns.
    static TWebForm Form(Table ? TTranslation(*Table) : TTranslation(),
                         LanguageTag(Table ? Table->Name : ""));
    Page = &Form;
    return 0;
}
