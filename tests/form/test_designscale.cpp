// The form's layout rules, as every front end applies them: design units at
// 120 pixels per inch to device pixels, the insets that rounding must not
// take away, and where a label that sizes itself starts.
#include "form/designscale.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

struct TScaleCase {
    double PixelsPerInch;
    TDesignRect Design;
    TDeviceRect Device;
};

class DesignScaleTest : public testing::TestWithParam<TScaleCase> {};

// A tile's shape at the three resolutions the game is looked at under: its
// edges are rounded, not its size, so that neighbours still touch.
TEST_P(DesignScaleTest, RoundsBothEdges) {
    const TScaleCase &Case = GetParam();
    EXPECT_EQ(TDesignScale(Case.PixelsPerInch)(Case.Design), Case.Device);
}

INSTANTIATE_TEST_SUITE_P(ThreeResolutions, DesignScaleTest,
                         testing::Values(TScaleCase{96, {15, 112, 100, 100}, {12, 90, 92, 170}},
                                         TScaleCase{120, {15, 112, 100, 100}, {15, 112, 115, 212}},
                                         TScaleCase{144, {15, 112, 100, 100}, {18, 134, 138, 254}},
                                         // The neighbour to the right starts where the first ends.
                                         TScaleCase{
                                             144, {115, 112, 100, 100}, {138, 134, 258, 254}},
                                         TScaleCase{96, {115, 112, 100, 100}, {92, 90, 172, 170}}));

TEST(DesignScale, FontHeightsScaleAndNeverVanish) {
    EXPECT_EQ(TDesignScale(96).FontHeight(18), 14);
    EXPECT_EQ(TDesignScale(120).FontHeight(18), 18);
    EXPECT_EQ(TDesignScale(144).FontHeight(67), 80);
    EXPECT_EQ(TDesignScale(24).FontHeight(2), 1);
    EXPECT_EQ(TDesignScale(96).FontHeight(0), 1);
}

struct TInsetCase {
    const char *What;
    double PixelsPerInch;
    TDesignRect Outer;
    TDesignRect Inner;
    TDeviceRect Expected;
};

class KeepInsetsTest : public testing::TestWithParam<TInsetCase> {};

TEST_P(KeepInsetsTest, KeepsTheInnerBoxClearOfTheOutline) {
    const TInsetCase &Case = GetParam();
    const TDesignScale Scale(Case.PixelsPerInch);
    const std::array Design{Case.Outer, Case.Inner};
    std::array Device{Scale(Case.Outer), Scale(Case.Inner)};
    KeepInsets(Design, Device);
    EXPECT_EQ(Device[1], Case.Expected) << Case.What;
    EXPECT_EQ(Device[0], Scale(Case.Outer)) << Case.What << ": the outer box stays as scaled";
}

// The Qt and the Win32 windows each had a copy of this rule, and the copies
// differed where a box set in by one unit all round scales to more than one
// pixel from the outline: Win32 stretched it to the outline's inside, Qt left
// it as scaled. The form sets each tile's text one unit inside its shape, and
// one pixel inside it stays at every scale, so that the text's box is the
// tile's inside: 78, 98 and 118 pixels at 96, 120 and 144 PPI.
INSTANTIATE_TEST_SUITE_P(
    Rows, KeepInsetsTest,
    testing::Values(
        // 96 PPI: the one-unit inset rounds onto the outline on the left and
        // top, and is set one pixel in again.
        TInsetCase{
            "tile text at 96 PPI", 96, {15, 112, 100, 100}, {16, 113, 98, 98}, {13, 91, 91, 169}},
        TInsetCase{"tile text at 120 PPI",
                   120,
                   {15, 112, 100, 100},
                   {16, 113, 98, 98},
                   {16, 113, 114, 211}},
        // 144 PPI: the top scales to two pixels below the outline (113 units
        // to 135.6, rounded to 136) and is taken up to the outline's inside.
        TInsetCase{"tile text at 144 PPI fills the inside",
                   144,
                   {15, 112, 100, 100},
                   {16, 113, 98, 98},
                   {19, 135, 137, 253}},
        // A box set in by more keeps its scaled size where it is clear, and
        // is only held off the outline: here its top at 144 PPI stays two
        // pixels below it.
        TInsetCase{"set in by more: held off the outline only",
                   144,
                   {15, 112, 100, 100},
                   {16, 113, 97, 98},
                   {19, 136, 136, 253}},
        // Qt's copy clamped on QRect's right(), the last column inside a box;
        // here Right lies just past it. Either way a right edge that rounds
        // onto the outline's column ends one column before it.
        TInsetCase{"right edge rounded onto the outline",
                   96,
                   {0, 0, 13, 13},
                   {1, 1, 11, 10},
                   {1, 1, 9, 9}},
        TInsetCase{"a box clear of the outline by more stays as scaled",
                   96,
                   {0, 0, 100, 100},
                   {10, 10, 50, 50},
                   {8, 8, 48, 48}},
        // A box that does not lie within the other, clear of its edges, is no
        // inset: touching the edge, or overlapping it, it stays as scaled.
        TInsetCase{"touching the outer box's edge is no inset",
                   96,
                   {15, 112, 100, 100},
                   {15, 113, 98, 98},
                   {12, 90, 90, 169}},
        TInsetCase{"overlapping is no inset",
                   96,
                   {15, 112, 100, 100},
                   {100, 200, 98, 98},
                   {80, 160, 158, 238}}));

TEST(KeepInsets, WorksAcrossTheWholeBoard) {
    // Four shapes side by side and a text inside each: every text stays
    // inside its own shape and none is moved by a neighbour.
    std::vector<TDesignRect> Design;
    for (int Column = 0; Column < 4; ++Column)
        Design.push_back({15 + 100 * Column, 112, 100, 100});
    for (int Column = 0; Column < 4; ++Column)
        Design.push_back({16 + 100 * Column, 113, 98, 98});
    // The boxes as every front end takes them: scaled, the insets kept.
    const std::vector<TDeviceRect> Device = TDesignScale(96).Boxes(Design);
    for (int Column = 0; Column < 4; ++Column) {
        const TDeviceRect &Shape = Device[Column], &Text = Device[4 + Column];
        EXPECT_EQ(Text.Left, Shape.Left + 1) << Column;
        EXPECT_EQ(Text.Top, Shape.Top + 1) << Column;
        EXPECT_LE(Text.Right, Shape.Right - 1) << Column;
        EXPECT_LE(Text.Bottom, Shape.Bottom - 1) << Column;
    }
}

struct TLabelCase {
    const char *What;
    std::int32_t HomeLeft;
    std::int32_t Width;
    std::int32_t RightEdge;
    std::int32_t Left;
};

class LabelLeftTest : public testing::TestWithParam<TLabelCase> {};

TEST_P(LabelLeftTest, GrowsRightThenLeft) {
    const TLabelCase &Case = GetParam();
    EXPECT_EQ(LabelLeft(Case.HomeLeft, Case.Width, Case.RightEdge), Case.Left) << Case.What;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LabelLeftTest,
    testing::Values(TLabelCase{"no edge: grows right from home", 286, 500, NoRightEdge, 286},
                    TLabelCase{"fits left of the edge", 286, 103, 415, 286},
                    TLabelCase{"ends on the edge exactly", 286, 129, 415, 286},
                    TLabelCase{"one pixel too long: one pixel left", 286, 130, 415, 285},
                    TLabelCase{"longer than the room: left of home", 286, 200, 415, 215},
                    TLabelCase{"longer than the window: starts left of it", 15, 500, 415, -85}));

} // namespace
