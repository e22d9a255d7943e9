// The level and interval items: their check marks, the values they set, and
// that a choice waits for the next deal or the next demonstration.

#include "menuwindow.h"

namespace {

// Drives the option items of a real window through their actions and reads back three things: the
// marks, the selected values and a snapshot of the game. The name lists below double as the two
// groups in which one item is marked at a time. The first two tests check that a choice changes
// only marks and selected values; the last two go on to the next deal or demonstration, where the
// choice must take effect. Order matters there: the earlier option is chosen before the game is
// brought into its state, the later one after it.
const QStringList LevelItems{"mOptionsLevel1", "mOptionsLevel2", "mOptionsLevel3"};
const QStringList IntervalItems{"mOptionsInterval1", "mOptionsInterval2", "mOptionsInterval3",
                                "mOptionsInterval4", "mOptionsInterval5"};

// Names come back in the order of Group, not in the order they were chosen, and the list is empty
// if nothing is checked. A name the window does not have ends the whole run in Item, so it cannot
// pass for an unmarked item.
QStringList Marked(const TfKavelin &Window, const QStringList &Group) {
    QStringList Checked;
    for (const QString &Name : Group)
        if (Item(Window, Name)->isChecked())
            Checked << Name;
    return Checked;
}

// Deals by the way the state offers: "Start" on the button before the first
// game, Game > New afterwards.
void Deal(TfKavelin &Window) {
    // Once a game has been dealt the same button judges, demonstrates or halts, so clicking it
    // would not deal. The caption is compared with the English text, so this works only
    // untranslated.
    if (Window.btStart->text() == QString(EnglishText::Start))
        Click(Window.btStart);
    else
        Window.mGameNew->trigger();
}

} // namespace

// Qt Test runs each slot once for every row that its _data slot adds. The columns are fetched by
// name and type, so a renamed column has to change in both slots.
class TestOptionItems : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the choices in order, then the level, the interval in milliseconds and the
    // one marked item of each group that must result. A group the row does not touch keeps its
    // starting value: level 1 or 500 ms.
    void marksFollowTheLastChoice_data() {
        QTest::addColumn<QStringList>("Choices");
        QTest::addColumn<int>("Level");
        QTest::addColumn<int>("Interval");
        QTest::addColumn<QString>("LevelMark");
        QTest::addColumn<QString>("IntervalMark");

        // With no choices the loop in the test does nothing, so this row checks the starting
        // values themselves.
        QTest::newRow("no choice yet") << QStringList{} << 1 << 500 << "mOptionsLevel1"
                                       << "mOptionsInterval1";
        // Triggering a checkable item flips its mark, so choosing the checked one again could
        // leave its group with no mark at all. This row and the ones that repeat a choice cover
        // that.
        QTest::newRow("10 - 20, already checked")
            << QStringList{"mOptionsLevel1"} << 1 << 500 << "mOptionsLevel1"
            << "mOptionsInterval1";
        QTest::newRow("20 - 40") << QStringList{"mOptionsLevel2"} << 2 << 500 << "mOptionsLevel2"
                                 << "mOptionsInterval1";
        QTest::newRow("40 - 80") << QStringList{"mOptionsLevel3"} << 3 << 500 << "mOptionsLevel3"
                                 << "mOptionsInterval1";
        QTest::newRow("0,5 s, already checked")
            << QStringList{"mOptionsInterval1"} << 1 << 500 << "mOptionsLevel1"
            << "mOptionsInterval1";
        QTest::newRow("1,0 s") << QStringList{"mOptionsInterval2"} << 1 << 1000 << "mOptionsLevel1"
                               << "mOptionsInterval2";
        QTest::newRow("1,5 s") << QStringList{"mOptionsInterval3"} << 1 << 1500 << "mOptionsLevel1"
                               << "mOptionsInterval3";
        QTest::newRow("2,0 s") << QStringList{"mOptionsInterval4"} << 1 << 2000 << "mOptionsLevel1"
                               << "mOptionsInterval4";
        QTest::newRow("2,5 s") << QStringList{"mOptionsInterval5"} << 1 << 2500 << "mOptionsLevel1"
                               << "mOptionsInterval5";
        QTest::newRow("40 - 80, then 20 - 40")
            << QStringList{"mOptionsLevel3", "mOptionsLevel2"} << 2 << 500 << "mOptionsLevel2"
            << "mOptionsInterval1";
        QTest::newRow("20 - 40 twice")
            << QStringList{"mOptionsLevel2", "mOptionsLevel2"} << 2 << 500 << "mOptionsLevel2"
            << "mOptionsInterval1";
        QTest::newRow("40 - 80 three times")
            << QStringList{"mOptionsLevel3", "mOptionsLevel3", "mOptionsLevel3"} << 3 << 500
            << "mOptionsLevel3"
            << "mOptionsInterval1";
        QTest::newRow("back to 10 - 20")
            << QStringList{"mOptionsLevel2", "mOptionsLevel3", "mOptionsLevel1"} << 1 << 500
            << "mOptionsLevel1"
            << "mOptionsInterval1";
        QTest::newRow("2,5 s, 1,5 s, 1,5 s")
            << QStringList{"mOptionsInterval5", "mOptionsInterval3", "mOptionsInterval3"} << 1
            << 1500 << "mOptionsLevel1"
            << "mOptionsInterval3";
        // The interval goes 1000, 2000, 500 and the level 3, 2, 2, so the row ends at level 2 and
        // 500 ms. Alternating the groups shows that neither disturbs the other.
        QTest::newRow("both groups mixed")
            << QStringList{"mOptionsInterval2", "mOptionsLevel3",    "mOptionsInterval4",
                           "mOptionsLevel2",    "mOptionsInterval1", "mOptionsLevel2"}
            << 2 << 500 << "mOptionsLevel2"
            << "mOptionsInterval1";
    }

    void marksFollowTheLastChoice() {
        QFETCH(QStringList, Choices);
        QFETCH(int, Level);
        QFETCH(int, Interval);
        QFETCH(QString, LevelMark);
        QFETCH(QString, IntervalMark);

        auto Window = ShownWindow();
        const GameSnapshot Before = SnapshotOf(*Window);
        for (const QString &Choice : Choices) {
            Choose(*Window, Choice);
            // Whatever is not a level item counts as an interval item.
            const QStringList &Group = LevelItems.contains(Choice) ? LevelItems : IntervalItems;
            QCOMPARE(Marked(*Window, Group), QStringList{Choice});
            // Both groups are counted after every choice, so a choice that cleared or doubled a
            // mark in the other group fails at once, not just at the end.
            QCOMPARE(Marked(*Window, LevelItems).size(), 1);
            QCOMPARE(Marked(*Window, IntervalItems).size(), 1);
        }
        QCOMPARE(Window->Game.SelectedLevel, Level);
        QCOMPARE(Window->Game.ShowInterval, Interval);
        QCOMPARE(Marked(*Window, LevelItems), QStringList{LevelMark});
        QCOMPARE(Marked(*Window, IntervalItems), QStringList{IntervalMark});
        // No deal, no timer: the window still shows the board of the form.
        COMPARE_GAME_VIEWS(SnapshotOf(*Window), Before);
    }

    // Every option item in every state of a game, the checked one included.
    void optionsLeaveTheGameAlone_data() {
        QTest::addColumn<QString>("State");
        for (const char *State : GameStates)
            QTest::newRow(State) << State;
    }

    void optionsLeaveTheGameAlone() {
        QFETCH(QString, State);
        auto Window = ShownWindow();
        BringInto(*Window, State);
        QCOMPARE(Window->btStart->text(), State);
        const GameSnapshot Before = SnapshotOf(*Window);
        // Some choices repeat the item already checked, such as the second mOptionsLevel3. The
        // last of each group, mOptionsLevel2 and mOptionsInterval4, decide the values expected
        // after the loop: 2 and 2000.
        const QStringList Choices{"mOptionsLevel3", "mOptionsInterval5", "mOptionsLevel3",
                                  "mOptionsLevel1", "mOptionsInterval2", "mOptionsInterval2",
                                  "mOptionsLevel2", "mOptionsInterval1", "mOptionsInterval4"};
        for (const QString &Choice : Choices) {
            Choose(*Window, Choice);
            // The snapshot includes the timer's state and interval, so in the "Stop" state a new
            // interval must not reach the running timer.
            COMPARE_GAME_VIEWS(SnapshotOf(*Window), Before);
        }
        QCOMPARE(Window->Game.SelectedLevel, 2);
        QCOMPARE(Window->Game.ShowInterval, 2000);
    }

    void levelAppliesAtTheNextDeal_data() {
        QTest::addColumn<QString>("State");
        QTest::addColumn<QString>("Before");
        QTest::addColumn<QString>("Chosen");
        QTest::addColumn<int>("Level");
        // Both bounds are inclusive.
        QTest::addColumn<int>("Fewest");
        QTest::addColumn<int>("Most");

        QTest::newRow("40 - 80 during a 10 - 20 game") << "Done"
                                                       << "mOptionsLevel1"
                                                       << "mOptionsLevel3" << 3 << 40 << 80;
        QTest::newRow("10 - 20 during a 40 - 80 game") << "Done"
                                                       << "mOptionsLevel3"
                                                       << "mOptionsLevel1" << 1 << 10 << 20;
        QTest::newRow("20 - 40 before the first deal") << "Start"
                                                       << "mOptionsLevel1"
                                                       << "mOptionsLevel2" << 2 << 20 << 40;
        QTest::newRow("40 - 80 after a 20 - 40 game was judged")
            << "Show"
            << "mOptionsLevel2"
            << "mOptionsLevel3" << 3 << 40 << 80;
        QTest::newRow("10 - 20 during a demonstration of 40 - 80")
            << "Stop"
            << "mOptionsLevel3"
            << "mOptionsLevel1" << 1 << 10 << 20;
    }

    void levelAppliesAtTheNextDeal() {
        QFETCH(QString, State);
        QFETCH(QString, Before);
        QFETCH(QString, Chosen);
        QFETCH(int, Level);
        QFETCH(int, Fewest);
        QFETCH(int, Most);

        auto Window = ShownWindow();
        // This has to come before BringInto, since a level counts only from the deal that follows
        // it.
        Choose(*Window, Before);
        BringInto(*Window, State);
        const GameSnapshot InPlay = SnapshotOf(*Window);
        Choose(*Window, Chosen);
        QCOMPARE(Window->Game.SelectedLevel, Level);
        // The comparison covers GameLevel, so the game in play keeps the level it was dealt with
        // while SelectedLevel has already moved on.
        COMPARE_GAME_VIEWS(SnapshotOf(*Window), InPlay);

        // Neighbouring ranges share their bounds, so one deal could pass by
        // chance; several cannot.
        for (int Game = 0; Game < 8; ++Game) {
            // In the "Start" row the first round uses the button and the other seven use Game >
            // New, because the caption is "Done" by then.
            Deal(*Window);
            QCOMPARE(Window->btStart->text(), QString(EnglishText::Done));
            // Matters for the "Stop" row, where the first deal interrupts a running demonstration
            // and must stop its timer.
            QVERIFY(!Window->tiShow->isActive());
            QCOMPARE(Window->Game.GameLevel, Level);
            const auto Steps = static_cast<int>(Window->Game.Moves.size());
            QVERIFY2(Steps >= Fewest && Steps <= Most, qPrintable(QString::number(Steps)));
            QCOMPARE(Window->laMoves->text(), QString(EnglishText::MaximumMovesCount).arg(Steps));
        }
    }

    void intervalAppliesAtTheNextShow_data() {
        QTest::addColumn<QString>("Before");
        QTest::addColumn<QString>("Chosen");
        QTest::addColumn<int>("BeforeMs");
        QTest::addColumn<int>("ChosenMs");
        // True lets the demonstration play to its end, false halts it with the button.
        QTest::addColumn<bool>("RunsOut");

        QTest::newRow("2,5 s during a 0,5 s demonstration, halted")
            << "mOptionsInterval1"
            << "mOptionsInterval5" << 500 << 2500 << false;
        QTest::newRow("0,5 s during a 2,5 s demonstration, halted")
            << "mOptionsInterval5"
            << "mOptionsInterval1" << 2500 << 500 << false;
        QTest::newRow("1,5 s during a 1,0 s demonstration that runs out")
            << "mOptionsInterval2"
            << "mOptionsInterval3" << 1000 << 1500 << true;
        QTest::newRow("2,0 s again during its own demonstration")
            << "mOptionsInterval4"
            << "mOptionsInterval4" << 2000 << 2000 << false;
    }

    void intervalAppliesAtTheNextShow() {
        QFETCH(QString, Before);
        QFETCH(QString, Chosen);
        QFETCH(int, BeforeMs);
        QFETCH(int, ChosenMs);
        QFETCH(bool, RunsOut);

        auto Window = ShownWindow();
        Choose(*Window, Before);
        BringInto(*Window, "Stop");
        QVERIFY(Window->tiShow->isActive());
        QCOMPARE(Window->tiShow->interval(), BeforeMs);

        const GameSnapshot Running = SnapshotOf(*Window);
        Choose(*Window, Chosen);
        QCOMPARE(Window->Game.ShowInterval, ChosenMs);
        // ShowInterval now holds the new value while the timer still runs at the old one, for
        // example 2500 against 500 in the first row.
        COMPARE_GAME_VIEWS(SnapshotOf(*Window), Running);

        if (RunsOut) {
            const auto Steps = Window->Game.Moves.size();
            // The ticks are called directly, because 10 to 20 moves at 1000 ms each would take
            // that many seconds. Steps bounds the loop, so a demonstration that does not stop
            // fails the checks below instead of hanging the test.
            for (std::size_t Tick = 0; Tick < Steps && Window->tiShow->isActive(); ++Tick)
                Window->Game.tiShowTimer();
            // Undoing all the moves of the deal must lead back to the ordered board.
            QVERIFY(IsOrdered(BoardShown(*Window)));
        } else {
            Click(Window->btStart);
        }
        // Both endings must arrive at the same state, from which the next click starts a new
        // demonstration.
        QCOMPARE(Window->btStart->text(), QString(EnglishText::Show));
        QVERIFY(!Window->tiShow->isActive());

        Click(Window->btStart);
        QCOMPARE(Window->btStart->text(), QString(EnglishText::Stop));
        QVERIFY(Window->tiShow->isActive());
        // Only this second start takes up the interval chosen during the first.
        QCOMPARE(Window->tiShow->interval(), ChosenMs);
    }
};

QTEST_MAIN(TestOptionItems)
#include "test_option_items.moc"
