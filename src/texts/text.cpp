#include "texts/text.h"

#include <string_view>

std::u16string SourceText(const TText &Text) {
    // The sources are ASCII: every character of one is a UTF-16 code unit.
    const std::string_view Ascii = Text.Source;
    return {Ascii.begin(), Ascii.end()};
}
