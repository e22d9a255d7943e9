/*
 * Copies the browser's language names into strings, and turns a translation's name into an HTML
 * language tag.
 */
#include "pagelanguage.h"

#include "dom.h"

std::vector<std::string> PageLanguages() {
    std::vector<std::string> Languages;
    for (int Index = 0, Count = kavelin_dom_language_count(); Index < Count; ++Index) {
        // Zeroed, so a call that writes nothing yields an empty name.
        char Name[64] = {};
        kavelin_dom_language(Index, Name, sizeof Name);
        Languages.emplace_back(Name);
    }
    return Languages;
}

std::string LanguageTag(std::string_view Name) {
    std::string Tag(Name.empty() ? "en" : Name);
    for (char &Each : Tag)
        if (Each == '_')
            Each = '-';
    return Tag;
}
