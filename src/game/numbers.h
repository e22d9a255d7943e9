// Numbers in the window's captions: written in decimal without leading zeros
// or blanks, and read back from the tiles' captions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A number as the form writes it: decimal, no leading zeros, no blanks.
std::u16string DecimalText(std::int64_t Value);

// The number a caption shows: EmptyOnBlank for an empty caption, the decimal
// number it holds, or 0 for anything else.
std::int32_t NumberShown(std::u16string_view Caption, std::int32_t EmptyOnBlank);

// Pattern with every "%1" replaced by Value in decimal.
std::u16string WithNumber(std::u16string Pattern, std::int64_t Value);
