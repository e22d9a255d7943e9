// The demonstration of a solution, driven tick by tick through the timer's
// signal: it replays the scramble backwards from the dealt board, one step
// per tick, and takes no step once it has been stopped or has ended.

#include "gameflowfixture.h"

#include <array>

namespace {

// What the player does between the deal and the verdict. PlayedBack and SomeMoves leave a board
// that differs from the deal, which shows that the demonstration starts from the dealt board and
// not from the one on view.
enum class Before { Nothing, PlayedBack, SomeMoves };

// What one tick left on view.
struct Frame {
    TBoard Shown;
    QString ActualMove;
    // Compares board and label together, so one QCOMPARE covers a whole frame, and lists of frames
    // can be compared with each other too.
    friend bool operator==(const Frame &, const Frame &) = default;
};

} // namespace

// Has to stand at global scope, since it specialises a Qt template. Without it the enum could not
// be a test data column.
Q_DECLARE_METATYPE(Before)

class TestDemonstration : public QObject {
    Q_OBJECT

    std::unique_ptr<TfKavelin> Window;

    // Deals a level from a known seed and judges it, leaving "Show".
    void DealAndJudge(std::int32_t Level = 1, Before Play = Before::Nothing) {
        // The level goes first because a choice takes effect only at the next deal. Level 1 needs
        // no trigger, as a fresh window starts there.
        if (Level == 2)
            Window->mOptionsLevel2->trigger();
        else if (Level == 3)
            Window->mOptionsLevel3->trigger();
        // Seeded right before the click that deals, so that nothing else draws from the generator
        // in between.
        SeedRandom(7);
        Click(Window->btStart);
        // The fixed path of SomeMoves is legal for any deal, because the free cell is dealt at (4,
        // 4): the tile at (4, 3) touches it, then (3, 3) touches the cell that left free, and so
        // on up to (2, 3).
        if (Play == Before::PlayedBack)
            PlayScrambleBack(*Window);
        else if (Play == Before::SomeMoves)
            for (const TMoveStep Tile : {TMoveStep{4, 3}, {3, 3}, {3, 4}, {2, 4}, {2, 3}})
                ClickTile(*Window, Tile);
        // A failing QVERIFY returns from this helper only, not from the test that called it. That
        // is why each caller asks currentTestFailed() before it goes on.
        QVERIFY(ClickButtonCatching(*Window).Dialog.Opened);
        QCOMPARE(Window->btStart->text(), QString(EnglishText::Show));
    }

    Frame OnView() const { return {BoardShown(*Window), Window->laMove->text()}; }

    // Ticks until the demonstration ends, at most Limit times.
    QList<Frame> RunToTheEnd(int Limit) {
        // Frames are taken after each tick, so the dealt board is not among them, and the last
        // frame is the one whose tick turned the caption away from "Stop". Callers pass N + 1 as
        // Limit: a demonstration that runs too long then gives one frame too many and fails the
        // size check instead of looping for ever.
        QList<Frame> Frames;
        while (Window->btStart->text() == QString(EnglishText::Stop) && Frames.size() < Limit) {
            if (!Tick(*Window))
                break;
            Frames << OnView();
        }
        return Frames;
    }

private slots:
    void init() {
        // Runs before every data row, so no level, interval or board carries over from one row to
        // the next.
        Window = ShownWindow();
        // The longest interval: no real tick can land while the test ticks.
        Window->mOptionsInterval5->trigger();
    }
    void cleanup() { Window.reset(); }

    void runsTheScrambleBackwards_data() {
        QTest::addColumn<std::int32_t>("level");
        QTest::addColumn<Before>("play");
        QTest::newRow("level 1, no move") << 1 << Before::Nothing;
        QTest::newRow("level 1, player ordered it") << 1 << Before::PlayedBack;
        QTest::newRow("level 2, some moves") << 2 << Before::SomeMoves;
        QTest::newRow("level 3, no move") << 3 << Before::Nothing;
    }

    void runsTheScrambleBackwards() {
        QFETCH(std::int32_t, level);
        QFETCH(Before, play);
        DealAndJudge(level, play);
        if (QTest::currentTestFailed())
            return;
        const TMoves Moves = Window->Game.Moves;
        const auto N = static_cast<int>(Moves.size());
        QCOMPARE(Window->laMoves->text(), QString(EnglishText::MaximumMovesCount).arg(N));
        // Replaying all N steps must give the dealt board. This checks ScrambleAfter itself before
        // the loop below relies on it for the boards in between.
        QCOMPARE(ScrambleAfter(Moves, N), Window->Game.StartBoard);

        Click(Window->btStart);
        QCOMPARE(Window->btStart->text(), QString(EnglishText::Stop));
        // The click only puts the dealt board back and clears the count from the label; the first
        // step waits for the first tick.
        QCOMPARE(OnView(), (Frame{Window->Game.StartBoard, EnglishText::ActualMove}));

        // Tick T undoes step N - T + 1. With 40 moves, tick 1 shows the board as it was after 39
        // steps and leaves the counter at 38; tick 40 shows the ordered layout and leaves it at
        // -1.
        for (int T = 1; T <= N; ++T) {
            // Tick() emits the signal whether or not the timer runs, so a timer that stopped early
            // would go unnoticed without this check.
            QVERIFY2(Window->tiShow->isActive(), qPrintable(QString("off before tick %1").arg(T)));
            QVERIFY(Tick(*Window));
            QCOMPARE(OnView(), (Frame{ScrambleAfter(Moves, N - T),
                                      QString(EnglishText::ActualMoveCount).arg(T)}));
            // The counter is the index in Moves of the step to undo next, hence -1 once none is
            // left.
            QCOMPARE(Window->Game.MoveCounter, N - 1 - T);
            // The last step ends the demonstration within the same tick; no further tick is needed
            // to bring "Show" back.
            QCOMPARE(Window->btStart->text(),
                     QString(T < N ? EnglishText::Stop : EnglishText::Show));
        }
        QVERIFY(!Window->tiShow->isActive());
        QCOMPARE(BoardShown(*Window), OrderedLayout());
        QCOMPARE(Window->Game.Board, OrderedLayout());
        QCOMPARE(Window->Game.EmptyRow, 4);
        QCOMPARE(Window->Game.EmptyCol, 4);

        // A tick that comes late, and a tile click, after the end.
        const Frame End = OnView();
        // With the counter at -1 there is no move left to read, so this tick must leave the
        // counter alone too. The tile at (4, 3) touches the free cell and would slide if the game
        // were in play.
        QVERIFY(Tick(*Window));
        ClickTile(*Window, 4, 3);
        QCOMPARE(OnView(), End);
        QCOMPARE(Window->Game.MoveCounter, -1);
        QCOMPARE(Window->btStart->text(), QString(EnglishText::Show));
        QVERIFY(!Window->tiShow->isActive());
    }

    void stopFreezesAndShowStartsOver_data() {
        QTest::addColumn<int>("ticks");
        QTest::newRow("before the first tick") << 0;
        QTest::newRow("after one tick") << 1;
        QTest::newRow("half way") << 6;
        // The number of moves is known only after the deal, so -1 stands for N - 1 and is replaced
        // in the test.
        QTest::newRow("before the last tick") << -1;
    }

    void stopFreezesAndShowStartsOver() {
        QFETCH(int, ticks);
        DealAndJudge();
        if (QTest::currentTestFailed())
            return;
        const int N = static_cast<int>(Window->Game.Moves.size());
        if (ticks < 0)
            ticks = N - 1;

        Click(Window->btStart);
        for (int T = 0; T < ticks; ++T)
            QVERIFY(Tick(*Window));
        // Taken before the halting click, so the comparisons below cover that click as well as the
        // late tick and the tile click.
        const Frame Frozen = OnView();
        const std::int32_t Counter = Window->Game.MoveCounter;
        const std::int32_t Row = Window->Game.EmptyRow, Col = Window->Game.EmptyCol;

        Click(Window->btStart);
        QCOMPARE(Window->btStart->text(), QString(EnglishText::Show));
        QVERIFY(!Window->tiShow->isActive());
        // A tick already on its way, and tile clicks, move nothing.
        QVERIFY(Tick(*Window));
        ClickTile(*Window, NeighbourOfFreeCell(*Window));
        QCOMPARE(OnView(), Frozen);
        QCOMPARE(Window->Game.MoveCounter, Counter);
        QCOMPARE(Window->Game.EmptyRow, Row);
        QCOMPARE(Window->Game.EmptyCol, Col);

        // No resuming: the whole demonstration again, from the dealt board.
        Click(Window->btStart);
        QCOMPARE(Window->btStart->text(), QString(EnglishText::Stop));
        QCOMPARE(OnView(), (Frame{Window->Game.StartBoard, EnglishText::ActualMove}));
        // The counter is back at the last move, wherever the halt left it.
        QCOMPARE(Window->Game.MoveCounter, N - 1);
        // The list has to hold exactly N frames before it is indexed below, where Again[T - 1] is
        // what tick T left.
        const QList<Frame> Again = RunToTheEnd(N + 1);
        QCOMPARE(Again.size(), N);
        for (int T = 1; T <= N; ++T)
            QCOMPARE(Again[T - 1], (Frame{ScrambleAfter(Window->Game.Moves, N - T),
                                          QString(EnglishText::ActualMoveCount).arg(T)}));
    }

    // Show after a finished demonstration replays it frame for frame.
    void replaysTheSameAfterTheEnd() {
        DealAndJudge(2);
        if (QTest::currentTestFailed())
            return;
        const int N = static_cast<int>(Window->Game.Moves.size());
        Click(Window->btStart);
        const QList<Frame> First = RunToTheEnd(N + 1);
        QCOMPARE(First.size(), N);
        Click(Window->btStart);
        QCOMPARE(OnView(), (Frame{Window->Game.StartBoard, EnglishText::ActualMove}));
        // Compares the number of frames as well as each board and label.
        QCOMPARE(RunToTheEnd(N + 1), First);
    }

    void gameNewStopsTheDemonstration() {
        DealAndJudge();
        if (QTest::currentTestFailed())
            return;
        Click(Window->btStart);
        // Three steps in, so that board, label and counter all hold something the new deal has to
        // replace.
        for (int T = 0; T < 3; ++T)
            QVERIFY(Tick(*Window));

        // Worked out before the generator is seeded for the window: DealFrom seeds and draws from
        // the same generator, so calling it after SeedRandom(99) would change the deal.
        const KnownDeal Expected = DealFrom(99, 1);
        SeedRandom(99);
        Window->mGameNew->trigger();
        QVERIFY(!Window->tiShow->isActive());
        QCOMPARE(Window->btStart->text(), QString(EnglishText::Done));
        const Frame Dealt{Expected.Board, EnglishText::ActualMove};
        QCOMPARE(OnView(), Dealt);
        QCOMPARE(Window->Game.MoveCounter, 0);

        // A tick left over from the stopped demonstration must not slide a tile in the new game or
        // touch its move count.
        QVERIFY(Tick(*Window));
        QCOMPARE(OnView(), Dealt);
        QCOMPARE(Window->Game.Board, Expected.Board);
        QCOMPARE(Window->Game.MoveCounter, 0);
        QCOMPARE(Window->Game.EmptyRow, 4);
        QCOMPARE(Window->Game.EmptyCol, 4);

        // The new game is the player's to play.
        ClickTile(*Window, 4, 3);
        QCOMPARE(Window->laMove->text(), QString(EnglishText::ActualMoveCount).arg(1));
    }

    // Rows name the Show interval items by their place in the menu, 1 to 5.
    void intervalIsTheOneAtShow_data() {
        QTest::addColumn<int>("atShow");
        QTest::addColumn<int>("during");
        QTest::newRow("0,5 s, then 2,5 s") << 1 << 5;
        QTest::newRow("2,5 s, then 0,5 s") << 5 << 1;
        QTest::newRow("1,5 s, then 1 s") << 3 << 2;
    }

    void intervalIsTheOneAtShow() {
        QFETCH(int, atShow);
        QFETCH(int, during);
        // Place 1 in the menu is index 0 here, hence the - 1 at each use.
        const std::array<QAction *, 5> Items{Window->mOptionsInterval1, Window->mOptionsInterval2,
                                             Window->mOptionsInterval3, Window->mOptionsInterval4,
                                             Window->mOptionsInterval5};
        DealAndJudge();
        if (QTest::currentTestFailed())
            return;

        Items[atShow - 1]->trigger();
        Click(Window->btStart);
        // The items are half a second apart: place 1 gives 500 ms, place 5 gives 2500 ms.
        QCOMPARE(Window->tiShow->interval(), 500 * atShow);
        Items[during - 1]->trigger();
        // The game takes the new choice at once, while the running timer keeps the interval it was
        // started with, even across a tick.
        QCOMPARE(Window->Game.ShowInterval, 500 * during);
        QVERIFY(Tick(*Window));
        QCOMPARE(Window->tiShow->interval(), 500 * atShow);
        QVERIFY(Window->tiShow->isActive());

        // The new choice holds from the next start on.
        Click(Window->btStart);
        // The click before this one halts the demonstration; this one starts it again and hands
        // the timer the new interval.
        Click(Window->btStart);
        QCOMPARE(Window->tiShow->interval(), 500 * during);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(TestDemonstration)
#include "test_demonstration.moc"
