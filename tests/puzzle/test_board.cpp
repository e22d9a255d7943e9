// The board's rules: its ordered layout, how its cells are stored, which
// cells neighbour the free cell, a slide, and when a board counts as ordered.

#include "boards.h"

#include <gtest/gtest.h>

namespace {

// The expected result shared by the tests below: the home value of (Row, Col) is (Row - 1) * 4 +
// Col, and the free cell comes last.
const TBoard Ordered = BoardOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, EmptyCell});

// Starting from a board full of sevens makes leftovers show up in the comparison with the ordered
// layout.
TEST(Board, InitBoardWritesTheOrderedLayout) {
    TBoard Board = BoardOf({7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
    InitBoard(Board);
    EXPECT_EQ(Board, Ordered);
    EXPECT_EQ(Board[4][4], EmptyCell);
    EXPECT_EQ(Board[2][3], 7);
    EXPECT_EQ(Board[4][1], 13);
}

// Rows and columns count from 1 but Cells from 0, so (2, 3) is element (2 - 1) * 4 + (3 - 1) = 6.
TEST(Board, CellsAreStoredRowByRow) {
    TBoard Board;
    Board[2][3] = 42;
    EXPECT_EQ(Board.Cells[6], 42);
}

TEST(Board, SlideTileMovesTheTileAndTheFreeCell) {
    TBoard Board;
    InitBoard(Board);
    std::int32_t EmptyRow = 4, EmptyCol = 4;
    SlideTile(Board, 3, 4, EmptyRow, EmptyCol);
    EXPECT_EQ(Board[4][4], 12);
    EXPECT_EQ(Board[3][4], EmptyCell);
    EXPECT_EQ(EmptyRow, 3);
    EXPECT_EQ(EmptyCol, 4);
    // The 12 now lies at (4, 4). This call relies on the first one having set EmptyRow and
    // EmptyCol to (3, 4), which is where the tile returns.
    SlideTile(Board, 4, 4, EmptyRow, EmptyCol); // and back
    EXPECT_EQ(Board, Ordered);
    EXPECT_EQ(EmptyRow, 4);
    EXPECT_EQ(EmptyCol, 4);
}

// Name becomes part of the test's name, so it must be unique within the suite and hold no spaces.
struct NeighbourCase {
    const char *Name;
    std::int32_t Row, Col;
    bool Neighbour;
};

class Neighbours : public testing::TestWithParam<NeighbourCase> {};

// The free cell is at (2, 3) in every case.
TEST_P(Neighbours, ShareASideWithTheFreeCell) {
    const NeighbourCase &Case = GetParam();
    EXPECT_EQ(IsNeighbour(Case.Row, Case.Col, 2, 3), Case.Neighbour);
}

// A neighbour's row and column distances add up to exactly 1: "Above" gives 1 + 0, "Itself" 0,
// "Diagonal" 1 + 1 and "KnightsJump" 2 + 1.
INSTANTIATE_TEST_SUITE_P(
    OfTheFreeCell, Neighbours,
    testing::Values(NeighbourCase{"Above", 1, 3, true}, NeighbourCase{"Below", 3, 3, true},
                    NeighbourCase{"Left", 2, 2, true}, NeighbourCase{"Right", 2, 4, true},
                    NeighbourCase{"Itself", 2, 3, false}, NeighbourCase{"Diagonal", 1, 2, false},
                    NeighbourCase{"TwoAwayInTheRow", 2, 1, false},
                    NeighbourCase{"TwoAwayInTheColumn", 4, 3, false},
                    NeighbourCase{"KnightsJump", 4, 4, false}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Inside this struct, Ordered is the expected answer and hides the board constant of that name.
struct OrderedCase {
    const char *Name;
    TBoard Board;
    bool Ordered;
};

class OrderedBoards : public testing::TestWithParam<OrderedCase> {};

TEST_P(OrderedBoards, HoldEveryTileAtHome) {
    EXPECT_EQ(IsOrdered(GetParam().Board), GetParam().Ordered);
}

// The unordered layouts each come close: one is a single slide away, one ascends but starts with
// the free cell, and one has only 1 and 2 exchanged.
INSTANTIATE_TEST_SUITE_P(
    Layouts, OrderedBoards,
    testing::Values(
        OrderedCase{"OrderedLayout", Ordered, true},
        OrderedCase{"FifteenSlidIntoTheCorner",
                    BoardOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, EmptyCell, 15}), false},
        OrderedCase{"FreeCellAtTheTopLeft",
                    BoardOf({EmptyCell, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}), false},
        OrderedCase{"TwoTilesSwapped",
                    BoardOf({2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, EmptyCell}),
                    false}),
    [](const auto &Info) { return std::string(Info.param.Name); });

} // namespace
