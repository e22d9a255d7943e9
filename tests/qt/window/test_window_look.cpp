// The window as the player first sees it, and the board view.

#include "windowfixture.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// Follows the storage order of Cells, which the tests compare with lists written row by row, so
// index 0 is cell (1, 1) and index 15 is cell (4, 4).
QStringList TileCaptions(const TfKavelin &Window) {
    QStringList Captions;
    for (const StaticText *Text : Window.Texts.Cells)
        Captions << Text->text();
    return Captions;
}

// Gives "1" to "15" and then a null QString for the free cell; QString compares null and empty as
// equal, so a tile text of either kind matches.
QStringList OrderedCaptions() {
    QStringList Captions;
    for (int Value = 1; Value <= 15; ++Value)
        Captions << QString::number(Value);
    return Captions << QString();
}

// Fifteen yellow tiles and a white one at the end, in the same order as OrderedCaptions, so the
// two lists describe one board cell by cell.
QList<QColor> OrderedColours() {
    QList<QColor> Colours(15, QColor(255, 255, 0));
    return Colours << QColor(255, 255, 255);
}

// Each menu's items as "caption" or "caption*" when checked, submenus inline.
QStringList MenuTree(const QMenu *Menu) {
    QStringList Items;
    for (const QAction *Item : Menu->actions()) {
        // The parentheses are needed because + binds tighter than ?:, which would otherwise take
        // the joined text as its condition.
        Items << Item->text() + (Item->isChecked() ? "*" : "");
        // A submenu's items follow their parent at once, and each level of recursion adds two
        // spaces: "10 - 20*" becomes "  10 - 20*" here and "    10 - 20*" once menuTreeAndItsMarks
        // indents it again.
        if (Item->menu())
            for (const QString &Sub : MenuTree(Item->menu()))
                Items << "  " + Sub;
    }
    return Items;
}

} // namespace

// Each test function builds its own window, so a game started or a size changed in one cannot
// reach the next. showBoard runs once for every row of showBoard_data.
class TestWindowLook : public QObject {
    Q_OBJECT
private slots:
    void startUpShowsTheOrderedBoardWithNoGame() {
        auto Window = ShownWindow();
        QCOMPARE(Window->windowTitle(), QString(EnglishText::Title));
        QCOMPARE(Window->StaticText1->text(), QString(EnglishText::Title));
        QCOMPARE(Window->laMoves->text(), QString(EnglishText::MaximumMoves));
        QCOMPARE(Window->laMove->text(), QString(EnglishText::ActualMove));
        QCOMPARE(Window->btStart->text(), QString(EnglishText::Start));
        QCOMPARE(TileCaptions(*Window), OrderedCaptions());
        QCOMPARE(TileColours(*Window), OrderedColours());
        QVERIFY(!Window->tiShow->isActive());
        QCOMPARE(Window->tiShow->timerType(), Qt::PreciseTimer);
        // Every tile's widgets are in their grid cell.
        for (int Row = 1; Row <= 4; ++Row)
            for (int Col = 1; Col <= 4; ++Col) {
                // Row and column count from 1, so the widgets at [2][3] must be named "shGrid23"
                // and "stGrid23"; a pair stored under swapped indices fails here.
                const QString Cell = QString("%1%2").arg(Row).arg(Col);
                QCOMPARE(Window->Shapes[Row][Col]->objectName(), "shGrid" + Cell);
                QCOMPARE(Window->Texts[Row][Col]->objectName(), "stGrid" + Cell);
            }
    }

    void menuTreeAndItsMarks() {
        auto Window = ShownWindow();
        QStringList Tree;
        for (const QAction *Top : Window->mMenu->actions()) {
            Tree << Top->text();
            for (const QString &Item : MenuTree(Top->menu()))
                Tree << "  " + Item;
        }
        // Two spaces mark a menu's items and four a submenu's. Comparing the whole list fixes the
        // order, the start-up marks and the absence of further items in one go.
        const QStringList Expected{
            "Game",         "  New",       "  Exit",      "Options",         "  Maximum moves",
            "    10 - 20*", "    20 - 40", "    40 - 80", "  Show interval", "    0,5 s*",
            "    1,0 s",    "    1,5 s",   "    2,0 s",   "    2,5 s",       "Help",
            "  Help",       "  About"};
        QCOMPARE(Tree, Expected);
        // findChildren searches all levels, so actions inside submenus are checked as well as the
        // top entries.
        for (const QAction *Item : Window->findChildren<QAction *>()) {
            QVERIFY2(Item->shortcut().isEmpty(), qPrintable(Item->text()));
            // Qt reads a single & in a menu text as the mark of a keyboard mnemonic.
            QVERIFY2(!Item->text().contains('&'), qPrintable(Item->text()));
            QVERIFY2(!Item->isSeparator(), qPrintable(Item->objectName()));
            QVERIFY(!Item->actionGroup());
            QVERIFY(Item->isEnabled());
        }
    }

    // Only the button takes the keyboard focus; the title bar offers no maximise.
    void focusAndFrame() {
        auto Window = ShownWindow();
        for (const StaticText *Text : Window->findChildren<StaticText *>())
            QCOMPARE(Text->focusPolicy(), Qt::NoFocus);
        // A bit test, not an equality, so a wider policy such as Qt::StrongFocus, which contains
        // TabFocus, passes too.
        QVERIFY(Window->btStart->focusPolicy() & Qt::TabFocus);
        QVERIFY(!(Window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(Window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(Window->windowFlags() & Qt::WindowCloseButtonHint);
    }

    // The column names and types must match the QFETCH lines in showBoard, or the fetch fails at
    // run time.
    void showBoard_data() {
        QTest::addColumn<TBoard>("board");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<QColor>>("colours");
        const QColor Y(255, 255, 0), W(255, 255, 255);
        QTest::newRow("ordered layout looks like start-up")
            << OrderedLayout() << OrderedCaptions() << OrderedColours();
        // Cell (2, 3) has index (2 - 1) * 4 + (3 - 1) = 6, where the caption is empty and the
        // colour white; the last cell now holds 7 and must be yellow.
        QTest::newRow("free cell at (2, 3)")
            << BoardOf({1, 2, 3, 4, 5, 6, EmptyCell, 8, 9, 10, 11, 12, 13, 14, 15, 7})
            << QStringList{"1", "2",  "3",  "4",  "5",  "6",  "",   "8",
                           "9", "10", "11", "12", "13", "14", "15", "7"}
            << QList<QColor>{Y, Y, Y, Y, Y, Y, W, Y, Y, Y, Y, Y, Y, Y, Y, Y};
        QTest::newRow("0 is a number, not the free cell")
            << BoardOf({0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, EmptyCell})
            << QStringList{"0", "2",  "3",  "4",  "5",  "6",  "7",  "8",
                           "9", "10", "11", "12", "13", "14", "15", ""}
            << OrderedColours();
        // No real game has this board; it shows that each free cell is drawn for itself, not just
        // the first one found.
        QTest::newRow("all free, all shown")
            << BoardOf({EmptyCell, EmptyCell, EmptyCell, EmptyCell, EmptyCell, EmptyCell, EmptyCell,
                        EmptyCell, EmptyCell, EmptyCell, EmptyCell, EmptyCell, EmptyCell, EmptyCell,
                        EmptyCell, EmptyCell})
            << QStringList(16, QString()) << QList<QColor>(16, W);
    }
    void showBoard() {
        QFETCH(TBoard, board);
        QFETCH(QStringList, captions);
        QFETCH(QList<QColor>, colours);
        auto Window = ShownWindow();
        // Paint something else first, so that every cell has to change.
        ShowBoard(BoardOf({-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2}),
                  Window->Game.Shapes, Window->Game.Texts);
        // Proves that the first painting took effect. Without it the ordered row would pass even
        // if ShowBoard did nothing, since the window starts out looking that way.
        QCOMPARE(TileCaptions(*Window), QStringList(16, "-2"));
        ShowBoard(board, Window->Game.Shapes, Window->Game.Texts);
        QCOMPARE(TileCaptions(*Window), captions);
        QCOMPARE(TileColours(*Window), colours);
        QCOMPARE(Window->laMove->text(), QString(EnglishText::ActualMove));
        QCOMPARE(Window->Game.Board, TBoard{}); // only the view changes
    }

    // The tiles tile the board without gaps and each text lies inside its
    // shape; the labels grow to the right when a number is written behind.
    void layoutAtTheDesignScale() {
        auto Window = ShownWindow();
        for (int Row = 1; Row <= 4; ++Row)
            for (int Col = 1; Col <= 4; ++Col) {
                // QRect::right() and bottom() name the last pixel inside, hence the + 1 below: a
                // tile 40 wide at x 12 ends at 51 and its neighbour must start at 52.
                const QRect Tile = Window->Shapes[Row][Col]->geometry();
                QCOMPARE(Tile.size(), Window->Shapes[1][1]->size());
                if (Col < 4)
                    QCOMPARE(Window->Shapes[Row][Col + 1]->x(), Tile.right() + 1);
                if (Row < 4)
                    QCOMPARE(Window->Shapes[Row + 1][Col]->y(), Tile.bottom() + 1);
                const QRect Text = Window->Texts[Row][Col]->geometry();
                // Shrinking the tile by a pixel on each side keeps the text off the shape's
                // outermost pixels, where it would cover the outline.
                QVERIFY(Tile.adjusted(1, 1, -1, -1).contains(Text));
            }
        // The tiles were just shown to abut, so the rectangle around two opposite corners is the
        // whole board.
        const QRect Board =
            Window->Shapes[1][1]->geometry().united(Window->Shapes[4][4]->geometry());
        QCOMPARE(Window->btStart->geometry().right(), Board.right());

        // Sized to its caption from the first show on.
        QCOMPARE(Window->laMoves->size(), Window->laMoves->sizeHint());
        QCOMPARE(Window->laMove->size(), Window->laMove->sizeHint());
        const QRect Before = Window->laMoves->geometry();
        // Nothing waits between the trigger and the next reading, so the label must have its new
        // width by the time trigger() returns.
        Window->mGameNew->trigger();
        const QRect After = Window->laMoves->geometry();
        QCOMPARE(After.topLeft(), Before.topLeft());
        QVERIFY(After.width() > Before.width());
        QVERIFY(After.width() >= Window->laMoves->sizeHint().width());
    }

    // The title bar offers no maximise; where a platform maximises the window
    // all the same, it goes straight back.
    void aMaximisedWindowGoesBack() {
        auto Window = ShownWindow();
        const QRect Before = Window->geometry();
        Window->showMaximized();
        // Window state changes can arrive as later events, so this keeps the event loop running
        // and retries until the state clears or the time runs out.
        QTRY_VERIFY(!Window->isMaximized());
        QCOMPARE(Window->geometry(), Before);
        QVERIFY(!(Window->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // Enlarging the frame moves and grows no control.
    void resizingTheFrameMovesNothing() {
        auto Window = ShownWindow();
        QList<QRect> Before;
        // The list is taken once and used for both passes, so Before and After pair up by index.
        // It includes nested widgets, each with its geometry relative to its parent.
        const auto Controls = Window->centralWidget()->findChildren<QWidget *>();
        for (const QWidget *Control : Controls)
            Before << Control->geometry();
        Window->resize(Window->size() + QSize(200, 150));
        // Handles the events the resize has queued; without this a control moved by a late layout
        // pass would go unnoticed.
        QTest::qWait(0);
        QList<QRect> After;
        for (const QWidget *Control : Controls)
            After << Control->geometry();
        QCOMPARE(After, Before);
    }
};

// Supplies main(), which creates the application object and runs the slots. The moc include has to
// follow because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestWindowLook)
#include "test_window_look.moc"
