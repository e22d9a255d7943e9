// The game in a web page: the page is already on the screen, laid out from the
// form; the game takes its elements as its controls and answers their events.
#include "dom.h"
#include "texts/languagechoice.h"
#include "webform.h"

#include <emscripten/emscripten.h>

#include <string>
#include <vector>

namespace {

TWebForm *Page = nullptr;

// The browser's languages, in the player's order (navigator.languages).
std::vector<std::string> PageLanguages() {
    std::vector<std::string> Languages;
    for (int Index = 0, Count = kavelin_dom_language_count(); Index < Count; ++Index) {
        char Name[64] = {};
        kavelin_dom_language(Index, Name, sizeof Name);
        Languages.emplace_back(Name);
    }
    return Languages;
}

// A translation's name as HTML names its language: "pt_BR" is "pt-BR".
std::string LanguageTag(std::string Name) {
    for (char &Each : Name)
        if (Each == '_')
            Each = '-';
    return Name.empty() ? "en" : Name;
}

} // namespace

// Called by the page for every event of the form it has wired, and for each
// tick of the timer.
extern "C" EMSCRIPTEN_KEEPALIVE void kavelin_event(int Index) {
    if (Page)
        Page->Raise(Index);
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
