// The choice of the player's language, one rule for every front end: the
// first of their languages that the game has a translation for.
#include "texts/languagechoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// The translations the game carries.
constexpr std::array Carried{"de", "es",    "fr", "it", "ja", "nl",
                             "pl", "pt_BR", "ru", "tr", "uk", "zh_CN"};

bool GameHas(std::string_view Name) {
    return std::find(Carried.begin(), Carried.end(), Name) != Carried.end();
}

struct TChoiceCase {
    const char *What;
    std::vector<std::string> UiLanguages;
    const char *Chosen;
};

class LanguageChoiceTest : public testing::TestWithParam<TChoiceCase> {};

TEST_P(LanguageChoiceTest, TakesTheFirstLanguageTheGameHas) {
    const TChoiceCase &Case = GetParam();
    EXPECT_EQ(ChosenLanguage(Case.UiLanguages, GameHas), Case.Chosen) << Case.What;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LanguageChoiceTest,
    testing::Values(TChoiceCase{"a language alone", {"de"}, "de"},
                    TChoiceCase{"a region the game has not: its language", {"de-AT"}, "de"},
                    TChoiceCase{"a region the game has", {"pt-BR"}, "pt_BR"},
                    TChoiceCase{"a region of a language only the other region has", {"pt-PT"}, ""},
                    TChoiceCase{"in the listed order", {"fr-FR", "de-DE"}, "fr"},
                    TChoiceCase{"past a language without a translation", {"sv-SE", "nl-NL"}, "nl"},
                    TChoiceCase{"none", {"sv", "fi"}, ""}, TChoiceCase{"an empty list", {}, ""},
                    TChoiceCase{"past an empty entry", {"", "ja-JP"}, "ja"},
                    TChoiceCase{"English first ends the search", {"en-US", "de-DE"}, ""},
                    TChoiceCase{"English after a language the game has", {"it", "en"}, "it"},
                    TChoiceCase{"underscores as well as hyphens", {"pt_BR"}, "pt_BR"},
                    // Where the Qt and the Win32 windows each had a rule of their own and
                    // the two differed, one row each; the rule now holds for both.
                    // Only Win32 dropped a script subtag: Qt's "zh-Hans-CN" found no
                    // translation of its own and waited for a later entry.
                    TChoiceCase{"a script left out", {"zh-Hans-CN"}, "zh_CN"},
                    TChoiceCase{"a script of a region the game has not", {"zh-Hant-TW"}, ""},
                    // Qt looked a translation up by its file's name, in the case the
                    // entry was written in, so that "pt-br" found none; Win32 looked it
                    // up in any case. The rule writes each subtag in the case of the
                    // translations' names.
                    TChoiceCase{"a language in upper case", {"DE-de"}, "de"},
                    TChoiceCase{"a region in lower case", {"pt-br"}, "pt_BR"},
                    TChoiceCase{"a script in any case", {"ZH-HANS-cn"}, "zh_CN"},
                    TChoiceCase{"English in upper case", {"EN-GB", "de"}, ""},
                    // Qt asked its locale database whether an entry was English, which
                    // also takes the three-letter "eng"; Windows and the POSIX locales
                    // name English "en", and so does the rule.
                    TChoiceCase{"three letters are not English", {"eng", "de"}, "de"},
                    // Qt passed over an entry its locale database did not know; the rule
                    // finds no translation for it and goes on the same way.
                    TChoiceCase{"past an unknown language", {"xx-YY", "es"}, "es"},
                    // A POSIX locale name, as LANG writes one.
                    TChoiceCase{"a locale's encoding and modifier", {"de_DE.UTF-8@euro"}, "de"},
                    TChoiceCase{"a locale's encoding with a region", {"pt_BR.UTF-8"}, "pt_BR"}));

TEST(LanguageChoice, AsksForTheMostParticularNameFirst) {
    std::vector<std::string> Asked;
    const auto Record = [&](std::string_view Name) {
        Asked.emplace_back(Name);
        return false;
    };
    ChosenLanguage(std::vector<std::string>{"zh-Hans-CN"}, Record);
    EXPECT_EQ(Asked, (std::vector<std::string>{"zh_Hans_CN", "zh_CN", "zh_Hans", "zh"}));
}

} // namespace
