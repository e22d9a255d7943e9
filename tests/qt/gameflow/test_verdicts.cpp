// The verdict on "Done": it judges what the board shows, in the game's one
// kind of dialog, and the button moves on only once the dialog has gone.

#include "gameflowfixture.h"

namespace {

// How the board gets into the arrangement that is judged. OrderedDeal picks another seed; the
// other values share seed 1.
enum class Play { Nothing, OrderedAfterManyMoves, FifteenInTheCorner, OrderedDeal };

} // namespace

Q_DECLARE_METATYPE(Play)
Q_DECLARE_METATYPE(CloseBy)

class TestVerdicts : public QObject {
    Q_OBJECT

    std::unique_ptr<TfKavelin> Window;

private slots:
    void init() { Window = ShownWindow(); }
    void cleanup() { Window.reset(); }

    void verdict_data() {
        QTest::addColumn<Play>("play");
        QTest::addColumn<QString>("text");

        QTest::newRow("right after a deal") << Play::Nothing << Sorry;
        // A scramble can wander back to the ordered layout, and the player has then won without a
        // move.
        QTest::newRow("right after a deal that came out ordered")
            << Play::OrderedDeal << Congratulations;
        QTest::newRow("ordered after more moves than the maximum")
            << Play::OrderedAfterManyMoves << Congratulations;
        // The tiles 1 to 15 still follow each other in reading order here, but the free cell is
        // not in the last corner, so it is no win.
        QTest::newRow("ordered but 15 slid into the corner") << Play::FifteenInTheCorner << Sorry;
    }

    void verdict() {
        QFETCH(Play, play);
        QFETCH(QString, text);

        std::uint32_t Seed = 1;
        if (play == Play::OrderedDeal) {
            // Searches the seeds from 1 on and gives nothing if none fits; the check below stops
            // the test before the empty result is read.
            const auto Found = SeedOfOrderedDeal();
            QVERIFY2(Found, "no seed deals the ordered layout");
            Seed = *Found;
        } else {
            // Keeps the Sorry rows honest: if seed 1 dealt the ordered layout, "right after a
            // deal" would have to be a win.
            QVERIFY(!IsOrdered(DealFrom(Seed, 1).Board));
        }
        // Seeded again because DealFrom has drawn from the generator above.
        SeedRandom(Seed);
        Click(Window->btStart);
        const auto Steps = static_cast<std::int32_t>(Window->Game.Moves.size());

        if (play == Play::OrderedAfterManyMoves) {
            // Back and forth first: moves that count but change nothing.
            for (int Twice = 0; Twice < 10; ++Twice) {
                // The tile at (4, 3) slides into the corner and the next click slides it back, two
                // moves a round. Ten rounds count 20 moves and leave the free cell at (4, 4),
                // where playing the scramble back has to begin. A deal of 30 steps would thus end
                // at move 50.
                ClickTile(*Window, 4, 3);
                ClickTile(*Window, 4, 4);
            }
            PlayScrambleBack(*Window);
            QCOMPARE(Window->Game.MoveCounter, Steps + 20);
            QCOMPARE(Window->laMove->text(), QString(EnglishText::ActualMoveCount).arg(Steps + 20));
            QCOMPARE(BoardShown(*Window), OrderedLayout());
        } else if (play == Play::FifteenInTheCorner) {
            PlayScrambleBack(*Window);
            // On the ordered board the tile at (4, 3) is 15, and this click moves it into the free
            // corner.
            ClickTile(*Window, 4, 3);
            TBoard Expected = OrderedLayout();
            Expected[4][4] = 15;
            Expected[4][3] = EmptyCell;
            QCOMPARE(BoardShown(*Window), Expected);
        }
        // Kept from before the verdict, to show that neither the dialog nor later clicks rearrange
        // the tiles.
        const TBoard Left = BoardShown(*Window);

        const SeenVerdict Seen = ClickButtonCatching(*Window);
        VERIFY_GAME_DIALOG(Seen.Dialog, EnglishText::VerdictTitle, text);
        QCOMPARE(Seen.CaptionWhileOpen, QString(EnglishText::Done));
        QCOMPARE(Window->btStart->text(), QString(EnglishText::Show));
        // The verdict only offers the demonstration; the timer starts with the next click.
        QVERIFY(!Window->tiShow->isActive());

        // The player's arrangement stays, and no tile moves any more.
        QCOMPARE(BoardShown(*Window), Left);
        // Clicking every cell includes the neighbours of the free cell, wherever it is, which
        // would slide if play were still on.
        for (std::int32_t Row = 1; Row <= BoardSize; ++Row)
            for (std::int32_t Col = 1; Col <= BoardSize; ++Col)
                ClickTile(*Window, Row, Col);
        QCOMPARE(BoardShown(*Window), Left);
        QCOMPARE(Window->btStart->text(), QString(EnglishText::Show));
    }

    // However the player closes the verdict, the game goes on the same way.
    void closeWays_data() {
        QTest::addColumn<CloseBy>("how");
        QTest::newRow("OK") << CloseBy::Ok;
        QTest::newRow("Enter") << CloseBy::Enter;
        QTest::newRow("Escape") << CloseBy::Escape;
        QTest::newRow("close box") << CloseBy::CloseBox;
    }

    void closeWays() {
        QFETCH(CloseBy, how);
        // The last click below starts the real timer, and the longest interval keeps a tick from
        // landing during the checks.
        Window->mOptionsInterval5->trigger();
        SeedRandom(1);
        Click(Window->btStart);

        const SeenVerdict Seen = ClickButtonCatching(*Window, how);
        VERIFY_GAME_DIALOG(Seen.Dialog, EnglishText::VerdictTitle, Sorry);
        QCOMPARE(Seen.CaptionWhileOpen, QString(EnglishText::Done));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(Window->btStart->text(), QString(EnglishText::Show));

        // The next click starts the demonstration, with no second dialog.
        const SeenDialog Next = CatchDialog([&] { Click(Window->btStart); });
        QVERIFY(!Next.Opened);
        QCOMPARE(Window->btStart->text(), QString(EnglishText::Stop));
        QVERIFY(Window->tiShow->isActive());
    }
};

QTEST_MAIN(TestVerdicts)
#include "test_verdicts.moc"
