// The table made from kavelin.ui, which a front end lays its window out from:
// the numbers, captions and connections as the form holds them.
#include "form/formdescription.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

// Finds a control by its exact name. A missing one is recorded as a failure, yet the caller still
// gets a description to read, so the test runs on to its other checks.
const TControlDescription &Control(std::string_view Name) {
    for (const TControlDescription &Each : KavelinForm.Controls)
        if (Each.Name == Name)
            return Each;
    // Not thrown: the web's compiler builds these tests without exceptions.
    ADD_FAILURE() << "the table has no control " << Name;
    // Static, because the function returns a reference that has to outlive the call.
    static const TControlDescription None{};
    return None;
}

TEST(FormTable, TheWindow) {
    EXPECT_STREQ(KavelinForm.ClassName, "TfKavelin");
    EXPECT_STREQ(KavelinForm.Caption.Text.Source, "Kavelin!");
    EXPECT_TRUE(KavelinForm.Caption.Translatable);
    EXPECT_EQ(KavelinForm.ClientWidth, 427);
    EXPECT_EQ(KavelinForm.ClientHeight, 568);
    EXPECT_EQ(KavelinForm.PlaceLeft, 151);
    EXPECT_EQ(KavelinForm.PlaceTop, 137);
}

TEST(FormTable, ControlsWithTheirNumbersAndCaptions) {
    // Sixteen shapes, the sixteen texts on them, the heading, the two move labels and the start
    // button make 36.
    ASSERT_EQ(KavelinForm.Controls.size(), 36u);

    const TControlDescription &Heading = Control("StaticText1");
    EXPECT_EQ(Heading.Kind, TControlKind::StaticText);
    EXPECT_EQ(Heading.FontHeight, 23);
    EXPECT_TRUE(Heading.Bold);

    const TControlDescription &Moves = Control("laMoves");
    EXPECT_EQ(Moves.Kind, TControlKind::Label);
    EXPECT_EQ(Moves.RightEdge, 415);
    EXPECT_EQ(Moves.FontHeight, 18) << "the window's font";
    EXPECT_FALSE(Moves.Bold);

    // Tiles lie 100 units apart from (15, 112), so row 2, column 3 starts at 15 + 2 * 100 = 215
    // and 112 + 100 = 212.
    const TControlDescription &Shape = Control("shGrid23");
    EXPECT_EQ(Shape.Kind, TControlKind::Shape);
    EXPECT_EQ(Shape.Box.Left, 215);
    EXPECT_EQ(Shape.Box.Top, 212);
    EXPECT_EQ(Shape.Fill, 0x00FFFFu) << "yellow, as the game's TColor holds it";
    EXPECT_EQ(Control("shGrid44").Fill, 0xFFFFFFu) << "a shape's default white";
    EXPECT_EQ(Shape.RightEdge, NoRightEdge);

    // The text sits one unit inside its shape on each side: 215 + 1 = 216, and 100 - 2 = 98 wide.
    // Its number follows from the ordered layout, (2 - 1) * 4 + 3 = 7.
    const TControlDescription &Tile = Control("stGrid23");
    EXPECT_EQ(Tile.Box.Left, 216);
    EXPECT_EQ(Tile.Box.Width, 98);
    EXPECT_STREQ(Tile.Caption.Text.Source, "7");
    EXPECT_FALSE(Tile.Caption.Translatable) << "a tile's number stays as written";
    EXPECT_STREQ(Control("stGrid44").Caption.Text.Source, "");

    const TControlDescription &Button = Control("btStart");
    EXPECT_EQ(Button.Kind, TControlKind::Button);
    EXPECT_STREQ(Button.Caption.Text.Disambiguation, "button: deals a new game");
    EXPECT_TRUE(Button.Caption.Translatable);
}

TEST(FormTable, TheMenuDepthFirst) {
    ASSERT_EQ(KavelinForm.Menu.size(), 17u);
    for (std::size_t Index = 0; Index < KavelinForm.Menu.size(); ++Index) {
        const TMenuEntryDescription &Entry = KavelinForm.Menu[Index];
        // A parent stands before its children, so one pass over the table can build the menu with
        // each parent already made. Top-level entries hold -1, which passes here and is kept from
        // being used as an index below.
        EXPECT_LT(Entry.Parent, static_cast<std::int32_t>(Index)) << Entry.Name;
        if (Entry.Parent >= 0) {
            EXPECT_TRUE(KavelinForm.Menu[Entry.Parent].Submenu) << Entry.Name;
        }
    }
    EXPECT_STREQ(KavelinForm.Menu[0].Name, "mGame");
    EXPECT_EQ(KavelinForm.Menu[0].Parent, -1);
    std::set<std::string> Checked;
    for (const TMenuEntryDescription &Entry : KavelinForm.Menu)
        if (Entry.Checked)
            Checked.insert(Entry.Name);
    // These marks agree with the values the window starts with, level 1 and an interval of 500 ms;
    // a different mark would show a choice that is not in force.
    EXPECT_EQ(Checked, (std::set<std::string>{"mOptionsLevel1", "mOptionsInterval1"}));
}

TEST(FormTable, EveryConnectionComesFromTheForm) {
    std::set<std::string> Senders;
    for (const TControlDescription &Each : KavelinForm.Controls)
        Senders.insert(Each.Name);
    // Submenus are left out of the senders, so a connection from one would fail below.
    for (const TMenuEntryDescription &Each : KavelinForm.Menu)
        if (!Each.Submenu)
            Senders.insert(Each.Name);
    // The sixteen tiles, the button and the twelve menu items.
    EXPECT_EQ(KavelinForm.Connections.size(), 29u);
    for (const TConnection &Each : KavelinForm.Connections) {
        EXPECT_TRUE(Senders.count(Each.Sender)) << Each.Sender;
        // The handler's name is the sender's plus "Click", as in stGrid11 and stGrid11Click.
        // Wrapping both in std::string compares the characters, not the pointers.
        EXPECT_EQ(std::string(Each.Slot), std::string(Each.Sender) + "Click");
        // Menu items are told from the tiles and the button by their leading "m".
        EXPECT_EQ(Each.Signal, std::string_view(Each.Sender).starts_with("m") ? TSignal::Triggered
                                                                              : TSignal::Clicked);
    }
}

} // namespace
