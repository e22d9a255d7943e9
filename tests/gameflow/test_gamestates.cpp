// Every state the button can be in, every event that can meet it, and what
// the window looks like afterwards. Each state is reached the way a player
// reaches it; each deal comes from a known seed, so its board is known.

#include "gameflowfixture.h"

namespace {

enum class Event { Button, GameNew, NeighbourTile, FarTile, Tick };
enum class Effect { Nothing, Deal, Slide, Verdict, StartShow, Step };

// The seeds of the deal that sets a state up and of a deal that the event
// under test makes.
constexpr std::uint32_t SetupSeed = 1;
constexpr std::uint32_t EventSeed = 2;

// Everything an event may change.
struct Snapshot {
    TBoard Shown;
    TBoard Board;
    TBoard StartBoard;
    TMoves Moves;
    std::int32_t EmptyRow;
    std::int32_t EmptyCol;
    std::int32_t MoveCounter;
    QString MaximumMoves;
    QString ActualMove;

    explicit Snapshot(const TfKavelin &Window)
        : Shown(BoardShown(Window)), Board(Window.Game.Board), StartBoard(Window.Game.StartBoard),
          Moves(Window.Game.Moves), EmptyRow(Window.Game.EmptyRow), EmptyCol(Window.Game.EmptyCol),
          MoveCounter(Window.Game.MoveCounter), MaximumMoves(Window.laMoves->text()),
          ActualMove(Window.laMove->text()) {}
};

QString MaximumMovesOf(const TMoves &Moves) {
    return QString(EnglishText::MaximumMovesCount).arg(Moves.size());
}

} // namespace

Q_DECLARE_METATYPE(Event)
Q_DECLARE_METATYPE(Effect)

class TestGameStates : public QObject {
    Q_OBJECT

    std::unique_ptr<TfKavelin> Window;

    // Brings the fresh window into State as a player would.
    void Reach(const QString &State) {
        // The longest interval, so that no real tick can land while a test
        // drives the timer itself.
        Window->mOptionsInterval5->trigger();
        if (State == "Start")
            return;
        SeedRandom(SetupSeed);
        Click(Window->btStart);
        // One move, so that an event which puts a board on view cannot pass
        // by leaving the dealt board where it was.
        ClickTile(*Window, NeighbourOfFreeCell(*Window));
        if (State == "Done")
            return;
        QVERIFY(ClickButtonCatching(*Window).Dialog.Opened);
        if (State == "Show")
            return;
        Click(Window->btStart);
        if (State == "Show, halted") {
            QVERIFY(Tick(*Window));
            Click(Window->btStart);
            return;
        }
        // Part way through, so that halting has something to freeze.
        QVERIFY(Tick(*Window));
        if (State == "Stop, last step")
            while (Window->Game.MoveCounter > 0)
                QVERIFY(Tick(*Window));
        QCOMPARE(Window->btStart->text(), QString(EnglishText::Stop));
    }

private slots:
    void init() { Window = ShownWindow(); }
    void cleanup() { Window.reset(); }

    void stateAndEvent_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<Event>("event");
        QTest::addColumn<Effect>("effect");
        QTest::addColumn<QString>("next");

        QTest::newRow("Start, button") << "Start" << Event::Button << Effect::Deal << "Done";
        QTest::newRow("Start, Game New") << "Start" << Event::GameNew << Effect::Deal << "Done";
        QTest::newRow("Start, tile")
            << "Start" << Event::NeighbourTile << Effect::Nothing << "Start";
        QTest::newRow("Done, tile next to the free cell")
            << "Done" << Event::NeighbourTile << Effect::Slide << "Done";
        QTest::newRow("Done, tile away from the free cell")
            << "Done" << Event::FarTile << Effect::Nothing << "Done";
        QTest::newRow("Done, button") << "Done" << Event::Button << Effect::Verdict << "Show";
        QTest::newRow("Done, Game New") << "Done" << Event::GameNew << Effect::Deal << "Done";
        QTest::newRow("Show, button") << "Show" << Event::Button << Effect::StartShow << "Stop";
        QTest::newRow("Show, Game New") << "Show" << Event::GameNew << Effect::Deal << "Done";
        QTest::newRow("Show, tile") << "Show" << Event::NeighbourTile << Effect::Nothing << "Show";
        // The timer is off here; a tick that still comes is not a step.
        QTest::newRow("Show, stray tick") << "Show" << Event::Tick << Effect::Nothing << "Show";
        QTest::newRow("Show after a halt, stray tick")
            << "Show, halted" << Event::Tick << Effect::Nothing << "Show";
        QTest::newRow("Stop, tick") << "Stop" << Event::Tick << Effect::Step << "Stop";
        QTest::newRow("Stop, last tick")
            << "Stop, last step" << Event::Tick << Effect::Step << "Show";
        QTest::newRow("Stop, button") << "Stop" << Event::Button << Effect::Nothing << "Show";
        QTest::newRow("Stop, Game New") << "Stop" << Event::GameNew << Effect::Deal << "Done";
        QTest::newRow("Stop, tile") << "Stop" << Event::NeighbourTile << Effect::Nothing << "Stop";
    }

    void stateAndEvent() {
        QFETCH(QString, state);
        QFETCH(Event, event);
        QFETCH(Effect, effect);
        QFETCH(QString, next);

        Reach(state);
        if (QTest::currentTestFailed())
            return;
        const Snapshot Before(*Window);
        const TMoveStep Tile =
            event == Event::FarTile ? FarFromFreeCell(*Window) : NeighbourOfFreeCell(*Window);
        const KnownDeal Expected = DealFrom(EventSeed, 1);

        // Every event runs under the catcher, so a dialog that should not
        // come cannot hang the test, and one that should is checked.
        SeedRandom(EventSeed);
        SeenVerdict Caught;
        switch (event) {
        case Event::Button:
            Caught = ClickButtonCatching(*Window);
            break;
        case Event::GameNew:
            Caught.Dialog = CatchDialog([&] { Window->mGameNew->trigger(); });
            break;
        case Event::NeighbourTile:
        case Event::FarTile:
            Caught.Dialog = CatchDialog([&] { ClickTile(*Window, Tile); });
            break;
        case Event::Tick:
            Caught.Dialog = CatchDialog([&] { QVERIFY(Tick(*Window)); });
            break;
        }

        QCOMPARE(Window->btStart->text(), next);
        QCOMPARE(Window->tiShow->isActive(), next == "Stop");
        QCOMPARE(Caught.Dialog.Opened, effect == Effect::Verdict);
        if (state != "Start")
            QCOMPARE(BoardShown(*Window), Window->Game.Board);
        // The dealt board and its scramble change only with a deal.
        if (effect != Effect::Deal) {
            QCOMPARE(Window->Game.StartBoard, Before.StartBoard);
            QVERIFY(Window->Game.Moves == Before.Moves);
            QCOMPARE(Window->laMoves->text(), Before.MaximumMoves);
        }

        switch (effect) {
        case Effect::Nothing:
            QCOMPARE(BoardShown(*Window), Before.Shown);
            QCOMPARE(Window->Game.Board, Before.Board);
            QCOMPARE(Window->Game.EmptyRow, Before.EmptyRow);
            QCOMPARE(Window->Game.EmptyCol, Before.EmptyCol);
            QCOMPARE(Window->Game.MoveCounter, Before.MoveCounter);
            QCOMPARE(Window->laMove->text(), Before.ActualMove);
            break;
        case Effect::Deal:
            // Exactly one deal from the seed: a second one would have drawn on.
            QCOMPARE(Window->Game.StartBoard, Expected.Board);
            QVERIFY(Window->Game.Moves == Expected.Moves);
            QCOMPARE(BoardShown(*Window), Expected.Board);
            QCOMPARE(Window->Game.EmptyRow, 4);
            QCOMPARE(Window->Game.EmptyCol, 4);
            QCOMPARE(Window->Game.MoveCounter, 0);
            QCOMPARE(Window->laMoves->text(), MaximumMovesOf(Expected.Moves));
            QCOMPARE(Window->laMove->text(), QString(EnglishText::ActualMove));
            break;
        case Effect::Slide: {
            TBoard Slid = Before.Board;
            std::int32_t Row = Before.EmptyRow, Col = Before.EmptyCol;
            SlideTile(Slid, Tile.Row, Tile.Col, Row, Col);
            QCOMPARE(BoardShown(*Window), Slid);
            QCOMPARE(Window->Game.EmptyRow, Tile.Row);
            QCOMPARE(Window->Game.EmptyCol, Tile.Col);
            QCOMPARE(Window->Game.MoveCounter, Before.MoveCounter + 1);
            QCOMPARE(Window->laMove->text(),
                     QString(EnglishText::ActualMoveCount).arg(Before.MoveCounter + 1));
            break;
        }
        case Effect::Verdict:
            VERIFY_GAME_DIALOG(Caught.Dialog, EnglishText::VerdictTitle, Sorry);
            QCOMPARE(Caught.CaptionWhileOpen, QString(EnglishText::Done));
            QCOMPARE(BoardShown(*Window), Before.Shown);
            QCOMPARE(Window->Game.MoveCounter, Before.MoveCounter);
            QCOMPARE(Window->laMove->text(), Before.ActualMove);
            break;
        case Effect::StartShow:
            QCOMPARE(BoardShown(*Window), Before.StartBoard);
            QCOMPARE(Window->Game.EmptyRow, 4);
            QCOMPARE(Window->Game.EmptyCol, 4);
            QCOMPARE(Window->Game.MoveCounter, static_cast<std::int32_t>(Before.Moves.size()) - 1);
            QCOMPARE(Window->laMove->text(), QString(EnglishText::ActualMove));
            QCOMPARE(Window->tiShow->interval(), Window->Game.ShowInterval);
            break;
        case Effect::Step: {
            const std::int32_t K = Before.MoveCounter;
            const auto N = static_cast<std::int32_t>(Before.Moves.size());
            QCOMPARE(BoardShown(*Window), ScrambleAfter(Before.Moves, K));
            QCOMPARE(Window->Game.EmptyRow, Before.Moves[K].Row);
            QCOMPARE(Window->Game.EmptyCol, Before.Moves[K].Col);
            QCOMPARE(Window->Game.MoveCounter, K - 1);
            QCOMPARE(Window->laMove->text(), QString(EnglishText::ActualMoveCount).arg(N - K));
            break;
        }
        }
    }

    // A level chosen during a game waits for the next deal, and that deal
    // is the first one made at the new level.
    void levelTakesEffectAtTheNextDeal() {
        SeedRandom(SetupSeed);
        Click(Window->btStart);
        const Snapshot Before(*Window);
        Window->mOptionsLevel3->trigger();
        QCOMPARE(Window->Game.GameLevel, 1);
        QCOMPARE(BoardShown(*Window), Before.Shown);
        QCOMPARE(Window->laMoves->text(), Before.MaximumMoves);
        QCOMPARE(Window->btStart->text(), QString(EnglishText::Done));

        const KnownDeal Expected = DealFrom(EventSeed, 3);
        SeedRandom(EventSeed);
        Window->mGameNew->trigger();
        QCOMPARE(Window->Game.GameLevel, 3);
        QVERIFY(Window->Game.Moves == Expected.Moves);
        QCOMPARE(Window->laMoves->text(), MaximumMovesOf(Expected.Moves));
        QVERIFY(Window->Game.Moves.size() >= 40 && Window->Game.Moves.size() <= 80);
    }
};

QTEST_MAIN(TestGameStates)
#include "test_gamestates.moc"
