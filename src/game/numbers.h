// Numbers in the window's captions: written in decimal without leading zeros
// or blanks. The game never reads them back: it keeps the numbers it shows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A number as the form writes it: decimal, no leading zeros, no blanks.
std::u16string DecimalText(std::int64_t Value);

// Pattern with every "%1" replaced by Value in decimal.
std::u16string WithNumber(std::u16string Pattern, std::int64_t Value);
