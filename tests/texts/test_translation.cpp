// The translations compiled into a table from the Linguist files, looked up
// as Qt looks up its compiled ones.
#include "texts/translation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TTranslation German() {
    const TLanguageTable *Language = TTranslation::Named("de");
    EXPECT_NE(Language, nullptr);
    return Language ? TTranslation(*Language) : TTranslation();
}

TEST(Translation, EveryLinguistFileIsALanguage) {
    std::string Names;
    for (const TLanguageTable &Language : CompiledLanguages) {
        Names += std::string(Names.empty() ? "" : " ") + Language.Name;
        EXPECT_NE(*Language.Translations, '\0') << Language.Name;
    }
    EXPECT_EQ(Names, "de es fr it ja nl pl pt_BR ru tr uk zh_CN");
}

TEST(Translation, NamedInAnyCaseOrNotAtAll) {
    ASSERT_NE(TTranslation::Named("pt_BR"), nullptr);
    EXPECT_EQ(TTranslation::Named("PT_br"), TTranslation::Named("pt_BR"));
    EXPECT_EQ(TTranslation::Named("pt"), nullptr);
    EXPECT_EQ(TTranslation::Named("en"), nullptr);
    EXPECT_EQ(TTranslation::Named(""), nullptr);
}

TEST(Translation, ByContextSourceAndDisambiguation) {
    const TTranslation Translation = German();
    EXPECT_EQ(Translation.Of(TText{"TfKavelin", "Start", "button: deals a new game"}), u"Starten");
    EXPECT_EQ(Translation.Of(TText{"TfKavelin", "Game", ""}), u"Spiel");
    // Qt falls back to the message without a disambiguation, and so does the
    // table: a message whose disambiguation is unknown finds the one without.
    EXPECT_EQ(Translation.Of(TText{"TfKavelin", "Game", "a disambiguation of no message"}),
              u"Spiel");
    // But not to another message's disambiguation.
    EXPECT_EQ(Translation.Of(TText{"TfKavelin", "Start", ""}), u"Start");
    // The context belongs to the key.
    EXPECT_EQ(Translation.Of(TText{"Elsewhere", "Game", ""}), u"Game");
    EXPECT_EQ(Translation.Of(TText{"TfKavelin", "Not a message of the game", ""}),
              u"Not a message of the game");
}

// Stored in UTF-8 and shown in UTF-16: a letter of two bytes, a character of
// three and one of four, which takes a surrogate pair.
TEST(Translation, ComesAsUtf16FromItsUtf8) {
    EXPECT_EQ(German().Of(TText{"TfKavelin", "Maximum moves:", ""}), u"Maximale Z\u00FCge:");
    const TLanguageTable *Japanese = TTranslation::Named("ja");
    ASSERT_NE(Japanese, nullptr);
    EXPECT_EQ(TTranslation(*Japanese).Of(TText{
                  "TfKavelin", "Done", "button: the player has finished and asks for the verdict"}),
              u"\u5B8C\u4E86");
    EXPECT_EQ(Utf16("Pr\xC3\xBC"
                    "fe \xE7\xAD\x94 \xF0\x9F\x98\x80!"),
              u"Pr\u00FCfe \u7B54 \U0001F600!");
    EXPECT_EQ(Utf16(""), u"");
}

TEST(Translation, EnglishAndTheFormsCaptions) {
    const TText Start{"TfKavelin", "Start", "button: deals a new game"};
    EXPECT_EQ(TTranslation().Of(Start), u"Start");
    EXPECT_EQ(German().Of(TCaption{Start, true}), u"Starten");
    // A tile's number is not translated, even where a message has its text.
    EXPECT_EQ(German().Of(TCaption{TText{"TfKavelin", "Game", ""}, false}), u"Game");
}

} // namespace
