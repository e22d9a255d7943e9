// Every state the button can be in, every event that can meet it, and what
// the window looks like afterwards. Each state is reached the way a player
// reaches it; each deal comes from a known seed, so its board is known.

#include "gameflowfixture.h"
#include "gamesnapshot.h"

namespace {

using StateTable::TEffect;
using StateTable::TEvent;
using StateTable::TFrom;

// The seeds of the deal that sets a state up (BringInto's) and of a deal
// that the event under test makes.
constexpr std::uint32_t SetupSeed = 1;
constexpr std::uint32_t EventSeed = 2;

QString MaximumMovesOf(const TMoves &Moves) {
    return QString(EnglishText::MaximumMovesCount).arg(Moves.size());
}

} // namespace

Q_DECLARE_METATYPE(TFrom)
Q_DECLARE_METATYPE(TEvent)
Q_DECLARE_METATYPE(TEffect)
Q_DECLARE_METATYPE(TGameState)

class TestGameStates : public QObject {
    Q_OBJECT

    std::unique_ptr<TfKavelin> Window;

private slots:
    void init() { Window = ShownWindow(); }
    void cleanup() { Window.reset(); }

    void stateAndEvent_data() {
        QTest::addColumn<TFrom>("state");
        QTest::addColumn<TEvent>("event");
        QTest::addColumn<TEffect>("effect");
        QTest::addColumn<TGameState>("next");
        for (const StateTable::TRow &Row : StateTable::Rows)
            QTest::newRow(Row.Name) << Row.From << Row.What << Row.Effect << Row.To;
    }

    void stateAndEvent() {
        QFETCH(TFrom, state);
        QFETCH(TEvent, event);
        QFETCH(TEffect, effect);
        QFETCH(TGameState, next);

        // The longest interval, so that no real tick can land while a test
        // drives the timer itself.
        Window->mOptionsInterval5->trigger();
        BringInto(*Window, state);
        if (QTest::currentTestFailed())
            return;
        const GameSnapshot Before = SnapshotOf(*Window);
        const TBoard ShownBefore = BoardShown(*Window);
        const TMoveStep Tile =
            event == TEvent::FarTile ? FarFromFreeCell(*Window) : NeighbourOfFreeCell(*Window);
        const KnownDeal Expected = DealFrom(EventSeed, 1);

        // Every event runs under the catcher, so a dialog that should not
        // come cannot hang the test, and one that should is checked.
        SeedRandom(EventSeed);
        SeenVerdict Caught;
        switch (event) {
        case TEvent::Button:
            Caught = ClickButtonCatching(*Window);
            break;
        case TEvent::GameNew:
            Caught.Dialog = CatchDialog([&] { Window->mGameNew->trigger(); });
            break;
        case TEvent::NeighbourTile:
        case TEvent::FarTile:
            Caught.Dialog = CatchDialog([&] { ClickTile(*Window, Tile); });
            break;
        case TEvent::Tick:
            Caught.Dialog = CatchDialog([&] { QVERIFY(Tick(*Window)); });
            break;
        }

        QCOMPARE(Window->btStart->text(), EnglishCaption(next));
        QCOMPARE(Window->tiShow->isActive(), next == TGameState::Stop);
        QCOMPARE(Caught.Dialog.Opened, effect == TEffect::Verdict);
        if (state != TFrom::Start)
            QCOMPARE(BoardShown(*Window), Window->Game.Board);
        // The dealt board and its scramble change only with a deal.
        if (effect != TEffect::Deal) {
            QCOMPARE(Window->Game.StartBoard, Before.StartBoard);
            QVERIFY(Window->Game.Moves == Before.Moves);
            QCOMPARE(Window->laMoves->text(), Before.MovesLabel);
        }

        switch (effect) {
        case TEffect::Nothing:
            QCOMPARE(BoardShown(*Window), ShownBefore);
            QCOMPARE(Window->Game.Board, Before.Board);
            QCOMPARE(Window->Game.EmptyRow, Before.EmptyRow);
            QCOMPARE(Window->Game.EmptyCol, Before.EmptyCol);
            QCOMPARE(Window->Game.MoveCounter, Before.MoveCounter);
            QCOMPARE(Window->laMove->text(), Before.MoveLabel);
            break;
        case TEffect::Deal:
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
        case TEffect::Slide: {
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
        case TEffect::Verdict:
            VERIFY_GAME_DIALOG(Caught.Dialog, EnglishText::VerdictTitle, Sorry);
            QCOMPARE(Caught.CaptionWhileOpen, QString(EnglishText::Done));
            QCOMPARE(BoardShown(*Window), ShownBefore);
            QCOMPARE(Window->Game.MoveCounter, Before.MoveCounter);
            QCOMPARE(Window->laMove->text(), Before.MoveLabel);
            break;
        case TEffect::StartShow:
            QCOMPARE(BoardShown(*Window), Before.StartBoard);
            QCOMPARE(Window->Game.EmptyRow, 4);
            QCOMPARE(Window->Game.EmptyCol, 4);
            QCOMPARE(Window->Game.MoveCounter, static_cast<std::int32_t>(Before.Moves.size()) - 1);
            QCOMPARE(Window->laMove->text(), QString(EnglishText::ActualMove));
            QCOMPARE(Window->tiShow->interval(), Window->Game.ShowInterval);
            break;
        case TEffect::Step: {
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
        const GameSnapshot Before = SnapshotOf(*Window);
        const TBoard ShownBefore = BoardShown(*Window);
        Window->mOptionsLevel3->trigger();
        QCOMPARE(Window->Game.GameLevel, 1);
        QCOMPARE(BoardShown(*Window), ShownBefore);
        QCOMPARE(Window->laMoves->text(), Before.MovesLabel);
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
