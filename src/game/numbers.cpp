#include "game/numbers.h"

#include <charconv>
#include <string>

std::u16string DecimalText(std::int64_t Value) {
    // Digits are ASCII: each one is a UTF-16 code unit.
    const std::string Digits = std::to_string(Value);
    return {Digits.begin(), Digits.end()};
}

std::int32_t NumberShown(std::u16string_view Caption, std::int32_t EmptyOnBlank) {
    if (Caption.empty())
        return EmptyOnBlank;
    std::string Narrow;
    for (const char16_t Unit : Caption) {
        if (Unit > 0x7F)
            return 0;
        Narrow += static_cast<char>(Unit);
    }
    std::int32_t Value = 0;
    const auto [End, Error] = std::from_chars(Narrow.data(), Narrow.data() + Narrow.size(), Value);
    if (Error != std::errc() || End != Narrow.data() + Narrow.size())
        return 0;
    return Value;
}

std::u16string WithNumber(std::u16string Pattern, std::int64_t Value) {
    const std::u16string Digits = DecimalText(Value);
    const std::u16string_view Placeholder = u"%1";
    for (std::size_t At = Pattern.find(Placeholder); At != std::u16string::npos;
         At = Pattern.find(Placeholder, At + Digits.size()))
        Pattern.replace(At, Placeholder.size(), Digits);
    return Pattern;
}
