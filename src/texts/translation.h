// The game's texts in the player's language, from the translations compiled
// into the program; a text without a translation stays in English.
#pragma once

#include "texts/text.h"
#include "texts/translationtable.h"

#include <string>
#include <string_view>

class TTranslation {
public:
    // English: every text as its source.
    TTranslation() = default;
    explicit TTranslation(const TLanguageTable &Language) : Language(&Language) {}

    // The compiled language of this name ("de", "pt_BR"; in any case), or nullptr.
    static const TLanguageTable *Named(std::string_view Name);

    // As Qt looks a message up: by context, source and disambiguation, and
    // failing that by context and source alone.
    std::u16string Of(const TText &Text) const;
    // A caption of the form: the tiles' numbers are never translated.
    std::u16string Of(const TCaption &Caption) const;

    // The language's name, or "" for English.
    const char *Name() const { return Language ? Language->Name : ""; }

private:
    const char *Find(const TText &Text, std::string_view Disambiguation) const;

    const TLanguageTable *Language = nullptr;
};
