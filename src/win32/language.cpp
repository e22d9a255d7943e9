/*
 * Asks Windows for the user's preferred UI languages, cuts the returned buffer into names and lets
 * ChosenLanguage pick one. Each candidate is tested with the same lookup by name that afterwards
 * yields the table.
 */
#include "language.h"

#include "texts/languagechoice.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// The user's preferred UI languages, in their order ("de-DE", "en-US").
std::vector<std::string> PreferredUiLanguages() {
    ULONG Count = 0, Size = 0;
    // Without a buffer this call only sets Size, in wide characters and with the closing nulls
    // counted; the second call fills that much.
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &Count, nullptr, &Size) || Size == 0)
        return {};
    std::vector<wchar_t> Names(Size);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &Count, Names.data(), &Size))
        return {};
    // A list of names, each ended by a null, the list by one more.
    std::vector<std::string> Languages;
    std::string Name;
    bool Ascii = true;
    for (ULONG At = 0; At < Size; ++At) {
        const wchar_t Unit = Names[At];
        if (Unit != L'\0') {
            // One unit outside ASCII drops the whole name, since the cast to char below would
            // garble it.
            Ascii = Ascii && Unit < 0x80;
            Name += static_cast<char>(Unit);
            continue;
        }
        if (Name.empty())
            break;
        if (Ascii)
            Languages.push_back(Name);
        Name.clear();
        Ascii = true;
    }
    return Languages;
}

} // namespace

TTranslation PlayerTranslation() {
    const std::string Name = ChosenLanguage(PreferredUiLanguages(), [](std::string_view Name) {
        return TTranslation::Named(Name) != nullptr;
    });
    const TLanguageTable *Language = TTranslation::Named(Name);
    return Language ? TTranslation(*Language) : TTranslation();
}
