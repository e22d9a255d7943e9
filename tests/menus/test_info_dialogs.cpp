// Help and About: their fixed texts, the dialog that shows them, and that the
// game is as it was once the dialog has been closed.

#include "menuwindow.h"

#include "game/gametexts.h"

#include <QSignalSpy>

namespace {

const QString Help = QStringLiteral(
    "The aim of the game is to move the tiles in a way that the numbers form an ascending sequence "
    "(from left to right and from top to bottom). A tile can be moved if there is a free space at "
    "its left, right, top or bottom side. To move a tile, just click it; when finished, push the "
    "\"Done\" button. When the button caption is \"Show\", you can view the computer moving the "
    "tiles in a number of moves equal to the one indicated. Use \"New\" in the \"Game\" menu "
    "to make new level settings active and start a new game. Enjoy!");

const QString AboutFirstLine =
    QStringLiteral("Game: Move the tiles until the numbers form a sequence from 1 to 15.");

// The About text's last line: what follows the first line and the empty one.
QString AboutLastLine() { return TranslatedAboutText().section(QStringLiteral("\r\n\r\n"), 1); }

} // namespace

Q_DECLARE_METATYPE(CloseBy)

class TestInfoDialogs : public QObject {
    Q_OBJECT
private slots:
    void helpTextIsOneParagraph() {
        QCOMPARE(Translated(HelpTitle), QString("\"Kavelin\" Help"));
        QCOMPARE(Translated(HelpText), Help);
        QCOMPARE(Translated(HelpText).size(), 512);
        QVERIFY(!Translated(HelpText).contains('\r'));
        QVERIFY(!Translated(HelpText).contains('\n'));
        QVERIFY(Translated(HelpText).endsWith("Enjoy!"));
    }

    void aboutTextHasThreeLines() {
        QCOMPARE(Translated(AboutTitle), QString("About \"Kavelin\""));
        const QString Text = TranslatedAboutText();
        QVERIFY(Text.startsWith(AboutFirstLine + "\r\n\r\n"));
        // Exactly the two breaks after the first line, each CR LF, and none at the end.
        QCOMPARE(Text.count("\r\n"), 2);
        QCOMPARE(Text.count('\r'), 2);
        QCOMPARE(Text.count('\n'), 2);
        const QString Last = AboutLastLine();
        QVERIFY(!Last.isEmpty());
        QVERIFY(!Last.contains('\r') && !Last.contains('\n'));
        QVERIFY(!Last.endsWith(' '));
        QVERIFY2(Last.contains("1.0"), qPrintable(Last));
        QVERIFY2(Last.contains("March 2023"), qPrintable(Last));
    }

    // Each item in each state, closed each of the ways a dialog closes.
    void dialogShowsTheTextAndChangesNothing_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("State");
        QTest::addColumn<CloseBy>("How");
        const CloseBy Ways[] = {CloseBy::Ok, CloseBy::Enter, CloseBy::Escape, CloseBy::CloseBox};
        const char *WayNames[] = {"OK", "Enter", "Escape", "close box"};
        int Way = 0;
        for (const char *Name : {"mHelpHelp", "mHelpAbout"}) {
            for (const char *State : GameStates) {
                QTest::addRow("%s in %s, closed by %s", Name, State, WayNames[Way])
                    << Name << State << Ways[Way];
                Way = (Way + 1) % 4;
            }
            Way = (Way + 1) % 4;
        }
    }

    void dialogShowsTheTextAndChangesNothing() {
        QFETCH(QString, Name);
        QFETCH(QString, State);
        QFETCH(CloseBy, How);

        auto Window = ShownWindow();
        BringInto(*Window, State);
        QCOMPARE(Window->btStart->text(), State);
        const GameView Before = ViewOf(*Window);
        QSignalSpy Ticks(Window->tiShow, &QTimer::timeout);

        const SeenDialog Seen = CatchDialog([&] { Choose(*Window, Name); }, How);
        if (Name == "mHelpHelp")
            VERIFY_GAME_DIALOG(Seen, "\"Kavelin\" Help", Help);
        else
            VERIFY_GAME_DIALOG(Seen, "About \"Kavelin\"",
                               AboutFirstLine + "\n\n" + AboutLastLine());

        const GameView After = ViewOf(*Window);
        COMPARE_GAME_FRAME(After, Before);
        if (Ticks.isEmpty()) {
            COMPARE_GAME_VIEWS(After, Before);
            return;
        }
        // The demonstration may go on while the dialog is open; whatever it
        // did, the window shows where it stands.
        QCOMPARE(State, QString("Stop"));
        QCOMPARE(After.MoveCounter, Before.MoveCounter - static_cast<int>(Ticks.size()));
        QCOMPARE(Describe(After.Shown), Describe(After.Board));
        const auto Undone = static_cast<int>(After.Moves.size()) - 1 - After.MoveCounter;
        QCOMPARE(After.MoveLabel, "Actual move: " + QString::number(Undone));
    }
};

QTEST_MAIN(TestInfoDialogs)
#include "test_info_dialogs.moc"
