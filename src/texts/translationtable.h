// The translations of the game's texts, compiled into the program: the build
// generates the table CompiledLanguages from the Linguist files
// (texts/generate/translation_table.py), one entry per language.
#pragma once

#include <span>

// One message of a language: the text it translates, as Qt Linguist keys it,
// and its translation.
struct TTranslatedMessage {
    const char *Context;
    const char *Source;
    // "" when the message has none.
    const char *Disambiguation;
    const char16_t *Translation;
};

struct TLanguageTable {
    // As the file is named: "de", "pt_BR", "zh_CN".
    const char *Name;
    std::span<const TTranslatedMessage> Messages;
};

extern const std::span<const TLanguageTable> CompiledLanguages;
