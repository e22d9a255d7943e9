// Which of the game's translations the player gets, from the languages they
// prefer for the user interface, in their order: one rule for every front
// end, which reads the list from its system and says which translations it
// carries.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

// The first of UiLanguages ("pt-BR", "zh-Hans-CN" as Windows and Qt name
// them, "pt_BR.UTF-8" as a POSIX locale does) that has a translation, by the
// name of the translation ("pt_BR"), or "" when an English entry comes first
// or none has one.
//
// An entry is read case-insensitively and written as the translations are
// named: the language in lower case, a script in title case, a region in
// upper case; a POSIX locale's encoding and modifier are dropped. It stands
// for its most particular translation first: "pt-BR" for "pt_BR", then "pt";
// a script may be left out ("zh-Hans-CN" also stands for "zh_CN"). An entry
// whose language is "en" is English, the source: it needs no translation and
// ends the search. An empty entry is passed over. Has says whether the game
// has a translation of a name.
std::string ChosenLanguage(std::span<const std::string> UiLanguages,
                           const std::function<bool(std::string_view)> &Has);
