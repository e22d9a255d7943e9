// Text between the game and Windows: both hold it in UTF-16, so it crosses
// unit for unit.
#pragma once

#include <string>
#include <string_view>

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide text is UTF-16");

inline std::wstring Wide(std::u16string_view Text) { return {Text.begin(), Text.end()}; }

inline std::u16string Utf16(std::wstring_view Text) { return {Text.begin(), Text.end()}; }

// Names and sources of the form are ASCII.
inline std::wstring WideAscii(std::string_view Text) { return {Text.begin(), Text.end()}; }
