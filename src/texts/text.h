// A text of the game as Qt Linguist knows it: the English source with its
// context and its disambiguation. The front ends translate it, Qt by its
// compiled Linguist files, others by the same files compiled into a table
// (texts/translation.h).
#pragma once

#include <string>
#include <string_view>

struct TText {
    const char *Context;
    const char *Source;
    // Tells apart two messages with the same source; "" when none does.
    const char *Disambiguation;
};

// Marks a text for lupdate, which reads KAVELIN_TEXT as QT_TRANSLATE_NOOP3,
// and makes it a TText. Translator comments ("//:") go just before it.
#define KAVELIN_TEXT(Context, Source, Disambiguation)                                              \
    TText { Context, Source, Disambiguation }

// A caption as the form gives it: a message of the translations, or, for the
// tiles' numbers and empty captions, a text that stays as it is written.
struct TCaption {
    TText Text;
    bool Translatable;
};

// The English source itself, for a front end without a translation.
std::u16string SourceText(const TText &Text);
// A text the build wrote in UTF-8, as the game's texts cross to a window.
std::u16string Utf16(std::string_view Utf8);
