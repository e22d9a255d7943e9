// The deal: the generator's draws scaled into a range, the known game of
// seed 1, what every deal of each level promises, and the counts a deal
// keeps.

#include "boards.h"
#include "puzzle/scramble.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// Undoes a deal's steps, last first, as the demonstration does.
TBoard Undo(TBoard Board, const TMoves &Moves) {
    std::int32_t EmptyRow = BoardSize, EmptyCol = BoardSize;
    for (auto Step = Moves.rbegin(); Step != Moves.rend(); ++Step)
        SlideTile(Board, Step->Row, Step->Col, EmptyRow, EmptyCol);
    return Board;
}

// Checks what every deal of a level must satisfy; returns an empty string
// when it does, else what failed.
std::string DealFault(std::int32_t Level, const TBoard &Board, const TMoves &Moves) {
    const TLevelRange Range = ScrambleRange(Level);
    const auto Length = static_cast<std::int32_t>(Moves.size());
    if (Board[4][4] != EmptyCell)
        return "free cell not at (4, 4)";
    if (Moves.empty() || Moves.front() != TMoveStep{4, 4})
        return "element 0 is not (4, 4)";
    if (Length % 2 != 0 || Length < Range.Fewest || Length > Range.Most)
        return "length " + std::to_string(Length) + " out of range";
    // The walk's positions, closed by the return home.
    TMoves Path = Moves;
    Path.push_back({4, 4});
    for (std::size_t k = 1; k < Path.size(); ++k) {
        if (!IsNeighbour(Path[k].Row, Path[k].Col, Path[k - 1].Row, Path[k - 1].Col))
            return "positions " + std::to_string(k - 1) + " and " + std::to_string(k) +
                   " share no side";
        if (k >= 2 && Path[k] == Path[k - 2])
            return "position " + std::to_string(k) + " undoes the step before";
        if (k + 1 < Path.size() && Path[k] == TMoveStep{4, 4})
            return "the walk passes home at " + std::to_string(k);
    }
    if (Undo(Board, Moves) != OrderedLayout())
        return "undoing the steps does not give the ordered layout";
    return {};
}

struct ScaleCase {
    const char *Name;
    std::uint32_t Draw, N, Value;
};

class ScaleBelowCases : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleBelowCases, TakesTheUpperHalfOfTheProduct) {
    EXPECT_EQ(ScaleBelow(GetParam().Draw, GetParam().N), GetParam().Value);
}

INSTANTIATE_TEST_SUITE_P(Draws, ScaleBelowCases,
                         testing::Values(ScaleCase{"Zero", 0u, 3u, 0u},
                                         ScaleCase{"LastOfTheFirstThird", 0x55555555u, 3u, 0u},
                                         ScaleCase{"FirstOfTheSecondThird", 0x55555556u, 3u, 1u},
                                         ScaleCase{"LastOfTheSecondThird", 0xAAAAAAAAu, 3u, 1u},
                                         ScaleCase{"FirstOfTheLastThird", 0xAAAAAAABu, 3u, 2u},
                                         ScaleCase{"LargestDraw", 0xFFFFFFFFu, 3u, 2u},
                                         // A remainder would give 2, 0 and 1 here.
                                         ScaleCase{"FiveIsNotTakenModulo", 5u, 3u, 0u},
                                         ScaleCase{"HalfWay", 0x80000000u, 3u, 1u},
                                         ScaleCase{"NOfOne", 0xFFFFFFFFu, 1u, 0u},
                                         ScaleCase{"LargestN", 0xFFFFFFFFu, 0xFFFFFFFFu,
                                                   0xFFFFFFFEu}),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(Scramble, SeedOneGivesTheKnownDraws) {
    SeedRandom(1);
    std::vector<std::uint32_t> Draws;
    for (int i = 0; i < 12; ++i)
        Draws.push_back(RandomBelow(3));
    EXPECT_EQ(Draws, (std::vector<std::uint32_t>{1, 2, 2, 2, 0, 0, 0, 2, 0, 0, 0, 1}));
}

TEST(Scramble, SeedOneDealsTheKnownLevelOneGame) {
    SeedRandom(1);
    TBoard Board;
    TMoves Moves;
    std::vector<int> Walks;
    for (int i = 0; i < 4; ++i)
        Walks.push_back(ScrambleWalk(Board, Moves));
    EXPECT_EQ(Walks, (std::vector<int>{6, 48, 4, 14}));

    // The same draws through the deal: the first three walks are too
    // short or too long and the fourth is kept.
    SeedRandom(1);
    Moves = {{1, 1}, {1, 2}}; // stale content is dropped
    ScrambleBoard(1, Board, Moves);
    const TMoves Expected{{4, 4}, {3, 4}, {2, 4}, {2, 3}, {1, 3}, {1, 2}, {1, 1},
                          {2, 1}, {3, 1}, {4, 1}, {4, 2}, {3, 2}, {3, 3}, {3, 4}};
    EXPECT_TRUE(Moves == Expected);
    const std::array<std::int32_t, 16> Dealt{5,  1,  2, 4,  9,  6,  3,  7,
                                             13, 11, 8, 12, 14, 10, 15, EmptyCell};
    EXPECT_EQ(Board.Cells, Dealt);
}

class EveryDeal : public testing::TestWithParam<std::int32_t> {};

TEST_P(EveryDeal, KeepsItsPromises) {
    const std::int32_t Level = GetParam();
    TBoard Board;
    TMoves Moves;
    for (std::uint32_t Seed = 0; Seed < 300; ++Seed) {
        SeedRandom(Seed);
        // Several deals per seed, as the generator carries over between games.
        for (int Deal = 0; Deal < 5; ++Deal) {
            ScrambleBoard(Level, Board, Moves);
            ASSERT_EQ(DealFault(Level, Board, Moves), "") << "seed " << Seed << " deal " << Deal;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OfEachLevel, EveryDeal, testing::Values(1, 2, 3),
                         [](const auto &Info) { return "Level" + std::to_string(Info.param); });

// A walk that circles the lower left 2 x 2 block three times leaves every
// tile at home; the deal is kept like any other.
TEST(Scramble, AnOrderedDealIsAccepted) {
    const TMoves Circle{{4, 4}, {4, 3}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {4, 2}, {4, 1},
                        {3, 1}, {3, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {4, 2}, {4, 3}};
    TBoard Board = OrderedLayout();
    std::int32_t EmptyRow = 4, EmptyCol = 4;
    for (std::size_t k = 1; k < Circle.size(); ++k)
        SlideTile(Board, Circle[k].Row, Circle[k].Col, EmptyRow, EmptyCol);
    SlideTile(Board, 4, 4, EmptyRow, EmptyCol);
    EXPECT_EQ(Board, OrderedLayout());
    EXPECT_EQ(DealFault(1, Board, Circle), "");
}

struct OutsideCase {
    const char *Name;
    std::int32_t Level, Like;
};

class LevelsOutsideTheMenu : public testing::TestWithParam<OutsideCase> {};

TEST_P(LevelsOutsideTheMenu, TakeTheNearestRange) {
    const OutsideCase &Case = GetParam();
    EXPECT_EQ(ScrambleRange(Case.Level).Fewest, ScrambleRange(Case.Like).Fewest);
    EXPECT_EQ(ScrambleRange(Case.Level).Most, ScrambleRange(Case.Like).Most);
    SeedRandom(7);
    TBoard Board;
    TMoves Moves;
    ScrambleBoard(Case.Level, Board, Moves);
    EXPECT_EQ(DealFault(Case.Like, Board, Moves), "");
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelsOutsideTheMenu,
    testing::Values(OutsideCase{"Zero", 0, 1}, OutsideCase{"MinusOne", -1, 1},
                    OutsideCase{"Lowest", std::numeric_limits<std::int32_t>::min(), 1},
                    OutsideCase{"Four", 4, 3},
                    OutsideCase{"Highest", std::numeric_limits<std::int32_t>::max(), 3}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(Scramble, StatsCountWalksStepsAndDraws) {
    SeedRandom(1);
    TBoard Board;
    TMoves Moves;
    TScrambleStats Stats;
    ScrambleBoard(1, Board, Moves, Stats);
    EXPECT_EQ(Stats.Deals, 1u);
    EXPECT_EQ(Stats.Walks, 4u);
    EXPECT_EQ(Stats.Steps, 6u + 48u + 4u + 14u);
    // The draws end exactly where the plain deal's do.
    const std::uint32_t Next = RandomBelow(0xFFFFFFFFu);
    SeedRandom(1);
    for (std::uint64_t i = 0; i < Stats.Draws; ++i)
        RandomBelow(3);
    EXPECT_EQ(RandomBelow(0xFFFFFFFFu), Next);
}

} // namespace
