#include "boardfixture.h"
#include "puzzle/scramble.h"

#include <QtTest>

#include <limits>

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
QString DealFault(std::int32_t Level, const TBoard &Board, const TMoves &Moves) {
    const TLevelRange Range = ScrambleRange(Level);
    const auto Length = static_cast<std::int32_t>(Moves.size());
    if (Board[4][4] != EmptyCell)
        return "free cell not at (4, 4)";
    if (Moves.empty() || Moves.front() != TMoveStep{4, 4})
        return "element 0 is not (4, 4)";
    if (Length % 2 != 0 || Length < Range.Fewest || Length > Range.Most)
        return QString("length %1 out of range").arg(Length);
    // The walk's positions, closed by the return home.
    TMoves Path = Moves;
    Path.push_back({4, 4});
    for (std::size_t k = 1; k < Path.size(); ++k) {
        if (!IsNeighbour(Path[k].Row, Path[k].Col, Path[k - 1].Row, Path[k - 1].Col))
            return QString("positions %1 and %2 share no side").arg(k - 1).arg(k);
        if (k >= 2 && Path[k] == Path[k - 2])
            return QString("position %1 undoes the step before").arg(k);
        if (k + 1 < Path.size() && Path[k] == TMoveStep{4, 4})
            return QString("the walk passes home at %1").arg(k);
    }
    if (Undo(Board, Moves) != OrderedLayout())
        return "undoing the steps does not give the ordered layout";
    return {};
}

} // namespace

class TestScramble : public QObject {
    Q_OBJECT
private slots:
    void scaleBelowTakesTheUpperHalfOfTheProduct_data() {
        QTest::addColumn<quint32>("draw");
        QTest::addColumn<quint32>("n");
        QTest::addColumn<quint32>("value");
        QTest::newRow("zero") << 0u << 3u << 0u;
        QTest::newRow("last of the first third") << 0x55555555u << 3u << 0u;
        QTest::newRow("first of the second third") << 0x55555556u << 3u << 1u;
        QTest::newRow("last of the second third") << 0xAAAAAAAAu << 3u << 1u;
        QTest::newRow("first of the last third") << 0xAAAAAAABu << 3u << 2u;
        QTest::newRow("largest draw") << 0xFFFFFFFFu << 3u << 2u;
        // A remainder would give 2, 0 and 1 here.
        QTest::newRow("5 is not taken modulo") << 5u << 3u << 0u;
        QTest::newRow("half way") << 0x80000000u << 3u << 1u;
        QTest::newRow("n of one") << 0xFFFFFFFFu << 1u << 0u;
        QTest::newRow("largest n") << 0xFFFFFFFFu << 0xFFFFFFFFu << 0xFFFFFFFEu;
    }
    void scaleBelowTakesTheUpperHalfOfTheProduct() {
        QFETCH(quint32, draw);
        QFETCH(quint32, n);
        QFETCH(quint32, value);
        QCOMPARE(ScaleBelow(draw, n), value);
    }

    void seedOneGivesTheKnownDraws() {
        SeedRandom(1);
        QList<quint32> Draws;
        for (int i = 0; i < 12; ++i)
            Draws << RandomBelow(3);
        QCOMPARE(Draws, (QList<quint32>{1, 2, 2, 2, 0, 0, 0, 2, 0, 0, 0, 1}));
    }

    void seedOneDealsTheKnownLevelOneGame() {
        SeedRandom(1);
        TBoard Board;
        TMoves Moves;
        QList<int> Walks;
        for (int i = 0; i < 4; ++i)
            Walks << ScrambleWalk(Board, Moves);
        QCOMPARE(Walks, (QList<int>{6, 48, 4, 14}));

        // The same draws through the deal: the first three walks are too
        // short or too long and the fourth is kept.
        SeedRandom(1);
        Moves = {{1, 1}, {1, 2}}; // stale content is dropped
        ScrambleBoard(1, Board, Moves);
        const TMoves Expected{{4, 4}, {3, 4}, {2, 4}, {2, 3}, {1, 3}, {1, 2}, {1, 1},
                              {2, 1}, {3, 1}, {4, 1}, {4, 2}, {3, 2}, {3, 3}, {3, 4}};
        QVERIFY(Moves == Expected);
        const std::array<std::int32_t, 16> Dealt{5,  1,  2, 4,  9,  6,  3,  7,
                                                 13, 11, 8, 12, 14, 10, 15, EmptyCell};
        QVERIFY(Board.Cells == Dealt);
    }

    void everyDealKeepsItsPromises_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("level 1") << 1;
        QTest::newRow("level 2") << 2;
        QTest::newRow("level 3") << 3;
    }
    void everyDealKeepsItsPromises() {
        QFETCH(int, level);
        TBoard Board;
        TMoves Moves;
        for (std::uint32_t Seed = 0; Seed < 300; ++Seed) {
            SeedRandom(Seed);
            // Several deals per seed, as the generator carries over between games.
            for (int Deal = 0; Deal < 5; ++Deal) {
                ScrambleBoard(level, Board, Moves);
                const QString Fault = DealFault(level, Board, Moves);
                if (!Fault.isEmpty())
                    QFAIL(
                        qPrintable(QString("seed %1 deal %2: %3").arg(Seed).arg(Deal).arg(Fault)));
            }
        }
    }

    // A walk that circles the lower left 2 x 2 block three times leaves every
    // tile at home; the deal is kept like any other.
    void anOrderedDealIsAccepted() {
        const TMoves Circle{{4, 4}, {4, 3}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {4, 2}, {4, 1},
                            {3, 1}, {3, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {4, 2}, {4, 3}};
        TBoard Board = OrderedLayout();
        std::int32_t EmptyRow = 4, EmptyCol = 4;
        for (std::size_t k = 1; k < Circle.size(); ++k)
            SlideTile(Board, Circle[k].Row, Circle[k].Col, EmptyRow, EmptyCol);
        SlideTile(Board, 4, 4, EmptyRow, EmptyCol);
        QCOMPARE(Board, OrderedLayout());
        QCOMPARE(DealFault(1, Board, Circle), QString());
    }

    void levelsOutsideTheMenuTakeTheNearestRange_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("like");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("-1") << -1 << 1;
        QTest::newRow("lowest") << std::numeric_limits<int>::min() << 1;
        QTest::newRow("4") << 4 << 3;
        QTest::newRow("highest") << std::numeric_limits<int>::max() << 3;
    }
    void levelsOutsideTheMenuTakeTheNearestRange() {
        QFETCH(int, level);
        QFETCH(int, like);
        QCOMPARE(ScrambleRange(level).Fewest, ScrambleRange(like).Fewest);
        QCOMPARE(ScrambleRange(level).Most, ScrambleRange(like).Most);
        SeedRandom(7);
        TBoard Board;
        TMoves Moves;
        ScrambleBoard(level, Board, Moves);
        QCOMPARE(DealFault(like, Board, Moves), QString());
    }

    void statsCountWalksStepsAndDraws() {
        SeedRandom(1);
        TBoard Board;
        TMoves Moves;
        TScrambleStats Stats;
        ScrambleBoard(1, Board, Moves, Stats);
        QCOMPARE(Stats.Deals, 1u);
        QCOMPARE(Stats.Walks, 4u);
        QCOMPARE(Stats.Steps, 6u + 48u + 4u + 14u);
        // The draws end exactly where the plain deal's do.
        const std::uint32_t Next = RandomBelow(0xFFFFFFFFu);
        SeedRandom(1);
        for (std::uint64_t i = 0; i < Stats.Draws; ++i)
            RandomBelow(3);
        QCOMPARE(RandomBelow(0xFFFFFFFFu), Next);
    }
};

QTEST_APPLESS_MAIN(TestScramble)
#include "test_scramble.moc"
