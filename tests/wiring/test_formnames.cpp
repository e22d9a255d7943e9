// The one lookup of the form's controls by name that every front end makes:
// the row of a name the form has as that kind, and a stop at start-up, naming
// it, for any other.

#include "form/formdescription.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(FormNames, TheRowOfEachKind) {
    const struct {
        const char *Name;
        TControlKind Kind;
    } Cases[] = {
        {"StaticText1", TControlKind::StaticText}, {"stGrid44", TControlKind::StaticText},
        {"laMoves", TControlKind::Label},          {"shGrid11", TControlKind::Shape},
        {"btStart", TControlKind::Button},
    };
    for (const auto &Case : Cases) {
        const TControlDescription &Row = FormControlNamed(KavelinForm, Case.Name, Case.Kind);
        EXPECT_STREQ(Row.Name, Case.Name);
        EXPECT_EQ(Row.Kind, Case.Kind) << Case.Name;
        EXPECT_GE(&Row, KavelinForm.Controls.data()) << "a row of the form's own table";
        EXPECT_LT(&Row, KavelinForm.Controls.data() + KavelinForm.Controls.size());
    }
    EXPECT_STREQ(FormMenuItemNamed(KavelinForm, "mOptionsLevel3").Name, "mOptionsLevel3");
    EXPECT_STREQ(FormTimerNamed(KavelinForm, "tiShow").Handler, "tiShowTimer");
}

TEST(FormNamesDeathTest, AnyOtherNameStopsTheGameNamingIt) {
    // A misspelt name, a name of another kind, a menu of the bar, nothing.
    EXPECT_DEATH_IF_SUPPORTED(FormControlNamed(KavelinForm, "stGrid55", TControlKind::StaticText),
                              "kavelin: the form has no static text stGrid55");
    EXPECT_DEATH_IF_SUPPORTED(FormControlNamed(KavelinForm, "btStart", TControlKind::Label),
                              "kavelin: the form has no label btStart");
    EXPECT_DEATH_IF_SUPPORTED(FormControlNamed(KavelinForm, "", TControlKind::Shape),
                              "kavelin: the form has no shape \n");
    EXPECT_DEATH_IF_SUPPORTED(FormMenuItemNamed(KavelinForm, "mOptions"),
                              "kavelin: the form has no menu item mOptions");
    EXPECT_DEATH_IF_SUPPORTED(FormTimerNamed(KavelinForm, "tiShowTimer"),
                              "kavelin: the form has no timer tiShowTimer");
}

} // namespace
