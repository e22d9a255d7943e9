// The player's languages as the page reads them, and a translation's name as
// HTML writes a language, for the game and for the notice of a page where
// the game cannot start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The browser's languages, in the player's order (navigator.languages).
std::vector<std::string> PageLanguages();

// A translation's name as HTML names its language: "pt_BR" is "pt-BR", and
// "" (English, the source) is "en".
std::string LanguageTag(std::string_view Name);
