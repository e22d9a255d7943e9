// The player's tile moves, through clicks on the window.

#include "windowfixture.h"

namespace {

constexpr std::int32_t E = EmptyCell;

// The level 1 deal of a generator seeded with 1.
const TBoard Dealt = BoardOf({5, 1, 2, 4, 9, 6, 3, 7, 13, 11, 8, 12, 14, 10, 15, E});

// Deals that game into a shown window.
std::unique_ptr<TfKavelin> WindowWithKnownDeal() {
    auto Window = ShownWindow();
    SeedRandom(1);
    Window->mGameNew->trigger();
    return Window;
}

// Puts the dealt game into the state whose caption the row names, shown on
// the button. The game keeps its state itself and never reads the caption;
// a caption that is none of the four, a look-alike of "Done", stands for a
// judged game whose button reads like the playing state.
void IntoStateCaptioned(TfKavelin &Window, const QString &Caption) {
    Window.Game.State = Caption == "Done"   ? TGameState::Done
                        : Caption == "Stop" ? TGameState::Stop
                                            : TGameState::Show;
    Window.btStart->setText(Caption);
}

} // namespace

class TestTiles : public QObject {
    Q_OBJECT
private slots:
    void knownDeal() {
        auto Window = WindowWithKnownDeal();
        QCOMPARE(Window->Game.Board, Dealt);
        QCOMPARE(BoardShown(*Window), Dealt);
        QCOMPARE(Window->btStart->text(), QString(EnglishText::Done));
    }

    void moveTile_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<QPoint>>("clicks"); // (row, column)
        QTest::addColumn<TBoard>("board");
        QTest::addColumn<QPoint>("freeCell");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("label");

        const QString Idle(EnglishText::ActualMove);
        QTest::newRow("the tile above slides down")
            << "Done" << QList<QPoint>{{3, 4}}
            << BoardOf({5, 1, 2, 4, 9, 6, 3, 7, 13, 11, 8, E, 14, 10, 15, 12}) << QPoint(3, 4) << 1
            << QString(EnglishText::ActualMoveCount).arg(1);
        QTest::newRow("the tile on the left slides right")
            << "Done" << QList<QPoint>{{4, 3}}
            << BoardOf({5, 1, 2, 4, 9, 6, 3, 7, 13, 11, 8, 12, 14, 10, E, 15}) << QPoint(4, 3) << 1
            << QString(EnglishText::ActualMoveCount).arg(1);
        QTest::newRow("same tile twice goes there and back, both count")
            << "Done" << QList<QPoint>{{3, 4}, {4, 4}} << Dealt << QPoint(4, 4) << 2
            << QString(EnglishText::ActualMoveCount).arg(2);
        QTest::newRow("a walk round the corner block")
            << "Done" << QList<QPoint>{{3, 4}, {3, 3}, {4, 3}, {4, 4}}
            << BoardOf({5, 1, 2, 4, 9, 6, 3, 7, 13, 11, 15, 8, 14, 10, 12, E}) << QPoint(4, 4) << 4
            << QString(EnglishText::ActualMoveCount).arg(4);
        for (const auto &[Name, Cell] :
             {std::pair{"diagonal", QPoint(3, 3)}, std::pair{"two away in the row", QPoint(4, 2)},
              std::pair{"three away in the row", QPoint(4, 1)},
              std::pair{"two away in the column", QPoint(2, 4)},
              std::pair{"three away in the column", QPoint(1, 4)},
              std::pair{"the free cell itself", QPoint(4, 4)}})
            QTest::newRow(Name) << "Done" << QList<QPoint>{Cell} << Dealt << QPoint(4, 4) << 0
                                << Idle;
        for (const char *Caption : {"Show", "Stop"})
            QTest::newRow(qPrintable(QString("a neighbour while the button reads ") + Caption))
                << Caption << QList<QPoint>{{3, 4}, {4, 3}} << Dealt << QPoint(4, 4) << 0 << Idle;
        // A caption that only looks like the playing state.
        QTest::newRow("a neighbour while the button reads done")
            << "done" << QList<QPoint>{{3, 4}} << Dealt << QPoint(4, 4) << 0 << Idle;
    }
    void moveTile() {
        QFETCH(QString, caption);
        QFETCH(QList<QPoint>, clicks);
        QFETCH(TBoard, board);
        QFETCH(QPoint, freeCell);
        QFETCH(int, counter);
        QFETCH(QString, label);
        auto Window = WindowWithKnownDeal();
        IntoStateCaptioned(*Window, caption);
        for (const QPoint &Cell : clicks)
            ClickTile(*Window, Cell.x(), Cell.y());
        QCOMPARE(Window->Game.Board, board);
        QCOMPARE(BoardShown(*Window), board);
        QCOMPARE(QPoint(Window->Game.EmptyRow, Window->Game.EmptyCol), freeCell);
        QCOMPARE(Window->Game.MoveCounter, counter);
        QCOMPARE(Window->laMove->text(), label);
        QCOMPARE(Window->btStart->text(), caption);
    }

    // Before the first deal the board holds zeros and nothing may slide.
    void noMovesBeforeTheFirstDeal() {
        auto Window = ShownWindow();
        for (int Row = 1; Row <= 4; ++Row)
            for (int Col = 1; Col <= 4; ++Col)
                ClickTile(*Window, Row, Col);
        QCOMPARE(Window->Game.Board, TBoard{});
        QCOMPARE(Window->Game.MoveCounter, 0);
        QCOMPARE(Window->laMove->text(), QString(EnglishText::ActualMove));
        QCOMPARE(Window->btStart->text(), QString(EnglishText::Start));
        QCOMPARE(BoardShown(*Window), OrderedLayout());
    }

    // The one-pixel frame of a tile belongs to its shape, which takes no
    // clicks; the text's box, one pixel in, takes them all.
    void clicksOnTheOutlineRunNothing_data() {
        QTest::addColumn<QPoint>("where"); // in the shape, from its top left
        QTest::addColumn<bool>("moves");
        const QSize Tile(80, 80); // 100 design units on a 96 PPI screen
        QTest::newRow("left outline") << QPoint(0, Tile.height() / 2) << false;
        QTest::newRow("top outline") << QPoint(Tile.width() / 2, 0) << false;
        QTest::newRow("right outline") << QPoint(Tile.width() - 1, Tile.height() / 2) << false;
        QTest::newRow("bottom outline") << QPoint(Tile.width() / 2, Tile.height() - 1) << false;
        QTest::newRow("just inside, top left") << QPoint(1, 1) << true;
        QTest::newRow("just inside, bottom right")
            << QPoint(Tile.width() - 2, Tile.height() - 2) << true;
    }
    void clicksOnTheOutlineRunNothing() {
        QFETCH(QPoint, where);
        QFETCH(bool, moves);
        auto Window = WindowWithKnownDeal();
        QCOMPARE(Window->shGrid34->size(), QSize(80, 80));
        Click(Window->shGrid34, where);
        QCOMPARE(Window->Game.MoveCounter, moves ? 1 : 0);
        QCOMPARE(Window->Game.Board[3][4], moves ? EmptyCell : 12);
    }
};

QTEST_MAIN(TestTiles)
#include "test_tiles.moc"
