/*
 * Writes numbers as UTF-16 text and puts them into caption patterns.
 */
#include "game/numbers.h"

#include <string>

std::u16string DecimalText(std::int64_t Value) {
    // Digits are ASCII: each one is a UTF-16 code unit.
    const std::string Digits = std::to_string(Value);
    return {Digits.begin(), Digits.end()};
}

std::u16string WithNumber(std::u16string Pattern, std::int64_t Value) {
    const std::u16string Digits = DecimalText(Value);
    const std::u16string_view Placeholder = u"%1";
    // The search resumes behind the inserted digits: with 12, "%1 of %1" becomes "12 of 12".
    for (std::size_t At = Pattern.find(Placeholder); At != std::u16string::npos;
         At = Pattern.find(Placeholder, At + Digits.size()))
        Pattern.replace(At, Placeholder.size(), Digits);
    return Pattern;
}
