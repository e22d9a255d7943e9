// The translations of the game's texts, compiled into the program: the build
// generates the table CompiledLanguages from the Linguist files
// (texts/generate/translation_table.py), one entry per language.
#pragma once

#include <span>

// A message as Qt Linguist keys it; "" for a message without a
// disambiguation.
struct TMessageKey {
    const char *Context;
    const char *Source;
    const char *Disambiguation;
};

struct TLanguageTable {
    // As the file is named: "de", "pt_BR", "zh_CN".
    const char *Name;
    // The translation of each message of CompiledMessages, in its order, in
    // UTF-8 (the Latin scripts' texts half the size of UTF-16 in the page's
    // download), each ended by a NUL; empty where the language has none.
    const char *Translations;
};

// Every message that some language translates.
extern const std::span<const TMessageKey> CompiledMessages;
extern const std::span<const TLanguageTable> CompiledLanguages;
