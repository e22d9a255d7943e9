#include "boardfixture.h"

#include <QtTest>

namespace {

const TBoard Ordered = BoardOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, EmptyCell});

} // namespace

class TestBoard : public QObject {
    Q_OBJECT
private slots:
    void initBoardWritesTheOrderedLayout() {
        TBoard Board = BoardOf({7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
        InitBoard(Board);
        QCOMPARE(Board, Ordered);
        QCOMPARE(Board[4][4], EmptyCell);
        QCOMPARE(Board[2][3], 7);
        QCOMPARE(Board[4][1], 13);
    }

    void cellsAreStoredRowByRow() {
        TBoard Board;
        Board[2][3] = 42;
        QCOMPARE(Board.Cells[6], 42);
    }

    void neighbours_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("neighbour");
        // The free cell is at (2, 3) in every row.
        QTest::newRow("above") << 1 << 3 << true;
        QTest::newRow("below") << 3 << 3 << true;
        QTest::newRow("left") << 2 << 2 << true;
        QTest::newRow("right") << 2 << 4 << true;
        QTest::newRow("itself") << 2 << 3 << false;
        QTest::newRow("diagonal") << 1 << 2 << false;
        QTest::newRow("two away in the row") << 2 << 1 << false;
        QTest::newRow("two away in the column") << 4 << 3 << false;
        QTest::newRow("knight's jump") << 4 << 4 << false;
    }
    void neighbours() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, neighbour);
        QCOMPARE(IsNeighbour(row, col, 2, 3), neighbour);
    }

    void slideTileMovesTheTileAndTheFreeCell() {
        TBoard Board;
        InitBoard(Board);
        std::int32_t EmptyRow = 4, EmptyCol = 4;
        SlideTile(Board, 3, 4, EmptyRow, EmptyCol);
        QCOMPARE(Board[4][4], 12);
        QCOMPARE(Board[3][4], EmptyCell);
        QCOMPARE(EmptyRow, 3);
        QCOMPARE(EmptyCol, 4);
        SlideTile(Board, 4, 4, EmptyRow, EmptyCol); // and back
        QCOMPARE(Board, Ordered);
        QCOMPARE(EmptyRow, 4);
        QCOMPARE(EmptyCol, 4);
    }

    void ordered_data() {
        QTest::addColumn<TBoard>("board");
        QTest::addColumn<bool>("ordered");
        QTest::newRow("ordered layout") << Ordered << true;
        QTest::newRow("15 slid into the corner")
            << BoardOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, EmptyCell, 15}) << false;
        QTest::newRow("free cell at the top left")
            << BoardOf({EmptyCell, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) << false;
        QTest::newRow("two tiles swapped")
            << BoardOf({2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, EmptyCell}) << false;
    }
    void ordered() {
        QFETCH(TBoard, board);
        QFETCH(bool, ordered);
        QCOMPARE(IsOrdered(board), ordered);
    }
};

QTEST_APPLESS_MAIN(TestBoard)
#include "test_board.moc"
