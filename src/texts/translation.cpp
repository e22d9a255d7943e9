/*
 * Finds a text in the compiled table of one language and returns it as UTF-16, or the English
 * source when there is no table or no translation.
 */
#include "texts/translation.h"

#include <algorithm>
#include <string>

namespace {

bool SameIgnoringCase(std::string_view A, std::string_view B) {
    const auto Lower = [](char C) { return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C; };
    return std::equal(A.begin(), A.end(), B.begin(), B.end(),
                      [&](char X, char Y) { return Lower(X) == Lower(Y); });
}

} // namespace

const TLanguageTable *TTranslation::Named(std::string_view Name) {
    for (const TLanguageTable &Language : CompiledLanguages)
        if (SameIgnoringCase(Language.Name, Name))
            return &Language;
    return nullptr;
}

// Walks the keys and the NUL-separated translations in step, so both must keep the same order. In
// "Ja", "", "Nein" the third begins at offset 4: three bytes for the first, one for the empty
// second. An empty translation counts as none. Language must not be null here.
const char *TTranslation::Find(const TText &Text, std::string_view Disambiguation) const {
    const char *Translation = Language->Translations;
    for (const TMessageKey &Key : CompiledMessages) {
        if (std::string_view(Key.Source) == Text.Source &&
            std::string_view(Key.Context) == Text.Context &&
            std::string_view(Key.Disambiguation) == Disambiguation)
            return *Translation ? Translation : nullptr;
        Translation += std::char_traits<char>::length(Translation) + 1;
    }
    return nullptr;
}

std::u16string TTranslation::Of(const TText &Text) const {
    if (!Language)
        return SourceText(Text);
    const char *Found = Find(Text, Text.Disambiguation);
    // An empty translation under the full key leads here too. Without a disambiguation the second
    // search would only repeat the first.
    if (!Found && *Text.Disambiguation)
        Found = Find(Text, "");
    return Found ? Utf16(Found) : SourceText(Text);
}

std::u16string TTranslation::Of(const TCaption &Caption) const {
    return Caption.Translatable ? Of(Caption.Text) : SourceText(Caption.Text);
}
