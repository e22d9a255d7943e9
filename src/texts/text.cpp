#include "texts/text.h"

#include <string_view>

std::u16string SourceText(const TText &Text) {
    // The sources are ASCII: every character of one is a UTF-16 code unit.
    const std::string_view Ascii = Text.Source;
    return {Ascii.begin(), Ascii.end()};
}

// The build writes the texts, so they are well formed: a lead byte says how
// many continuation bytes follow, and a code point past the Basic
// Multilingual Plane becomes a surrogate pair.
std::u16string Utf16(std::string_view Utf8) {
    std::u16string Out;
    Out.reserve(Utf8.size());
    for (std::size_t At = 0; At < Utf8.size();) {
        const auto Lead = static_cast<unsigned char>(Utf8[At++]);
        const int Follow = Lead < 0x80 ? 0 : Lead < 0xE0 ? 1 : Lead < 0xF0 ? 2 : 3;
        char32_t Point = Follow == 0 ? Lead : Lead & (0x3F >> Follow);
        for (int Each = 0; Each < Follow && At < Utf8.size(); ++Each)
            Point = Point << 6 | (static_cast<unsigned char>(Utf8[At++]) & 0x3F);
        if (Point >= 0x10000) {
            Out += static_cast<char16_t>(0xD800 + ((Point - 0x10000) >> 10));
            Out += static_cast<char16_t>(0xDC00 + ((Point - 0x10000) & 0x3FF));
        } else {
            Out += static_cast<char16_t>(Point);
        }
    }
    return Out;
}
