// A text of the game as Qt Linguist knows it: the English source with its
// context and its disambiguation. The front ends translate it, Qt by its
// compiled Linguist files, Windows by the same files compiled into a table.
#pragma once

#include <cstdint>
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

// The English source itself, for a front end without a translation.
std::u16string SourceText(const TText &Text);

// A number as the form writes it: decimal, no leading zeros, no blanks.
std::u16string DecimalText(std::int64_t Value);

// The number a caption shows: EmptyOnBlank for an empty caption, the decimal
// number it holds, or 0 for anything else.
std::int32_t NumberShown(std::u16string_view Caption, std::int32_t EmptyOnBlank);

// Pattern with every "%1" replaced by Value in decimal.
std::u16string WithNumber(std::u16string Pattern, std::int64_t Value);
