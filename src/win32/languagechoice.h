// Which of the game's translations the player gets, from the languages they
// prefer for the user interface, in their order: plain text, no Windows.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

// The first of UiLanguages ("pt-BR", "zh-Hans-CN", as Windows names them)
// that has a translation, by the name of the translation ("pt_BR"), or ""
// when an English entry comes first or none has one. An entry stands for its
// most particular translation first: "pt-BR" for "pt_BR", then "pt"; a script
// may be left out ("zh-Hans-CN" also stands for "zh_CN"). Has says whether
// the game has a translation of a name.
std::string ChosenLanguage(std::span<const std::string> UiLanguages,
                           const std::function<bool(std::string_view)> &Has);
