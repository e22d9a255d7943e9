// Where the game cannot start (the browser has no WebAssembly, or the page was
// opened from a file), the page's notice says why in every language the game
// speaks. This small program, compiled to plain script, keeps only the one in
// the player's language, chosen by the game's own rule; the notice stays
// whole wherever it cannot run.
#include "dom.h"
#include "pagelanguage.h"
#include "texts/languagechoice.h"

int main() {
    const std::string Name = ChosenLanguage(PageLanguages(), [](std::string_view Candidate) {
        return kavelin_dom_has_notice(LanguageTag(Candidate).c_str());
    });
    kavelin_dom_keep_notice(LanguageTag(Name).c_str());
    return 0;
}
