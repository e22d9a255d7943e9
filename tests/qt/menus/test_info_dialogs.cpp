// Help and About: their fixed texts, the dialog that shows them, and that the
// game is as it was once the dialog has been closed.

#include "menuwindow.h"

#include "englishtexts.h"
#include "game/gametexts.h"
#include "widgets/utf16.h"

#include <QSignalSpy>

namespace {

const QString Help = QString::fromUtf8(EnglishText::HelpText);
const QString AboutFirstLine = QString::fromUtf8(EnglishText::AboutGame);
const QString AboutLastLine = QString::fromUtf8(EnglishText::AboutVersion);

// The About text as the game puts it together in the player's language.
QString AboutTextShown() {
    return ToQString(AboutText([](const TText &Text) { return ToUtf16(Translated(Text)); }));
}

} // namespace

Q_DECLARE_METATYPE(CloseBy)

class TestInfoDialogs : public QObject {
    Q_OBJECT
private slots:
    void helpTextIsOneParagraph() {
        QCOMPARE(Translated(HelpTitle), QString(EnglishText::HelpTitle));
        QCOMPARE(Translated(HelpText), Help);
        QCOMPARE(Translated(HelpText).size(), 512);
        QVERIFY(!Translated(HelpText).contains('\r'));
        QVERIFY(!Translated(HelpText).contains('\n'));
        QVERIFY(Translated(HelpText).endsWith("Enjoy!"));
    }

    void aboutTextHasThreeLines() {
        QCOMPARE(Translated(AboutTitle), QString(EnglishText::AboutTitle));
        const QString Text = AboutTextShown();
        QVERIFY(Text.startsWith(AboutFirstLine + "\r\n\r\n"));
        // Exactly the two breaks after the first line, each CR LF, and none at the end.
        QCOMPARE(Text.count("\r\n"), 2);
        QCOMPARE(Text.count('\r'), 2);
        QCOMPARE(Text.count('\n'), 2);
        const QString Last = Text.section(QStringLiteral("\r\n\r\n"), 1);
        QCOMPARE(Last, AboutLastLine);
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
        const GameSnapshot Before = SnapshotOf(*Window);
        QSignalSpy Ticks(Window->tiShow, &QTimer::timeout);

        const SeenDialog Seen = CatchDialog([&] { Choose(*Window, Name); }, How);
        if (Name == "mHelpHelp")
            VERIFY_GAME_DIALOG(Seen, EnglishText::HelpTitle, Help);
        else
            VERIFY_GAME_DIALOG(Seen, EnglishText::AboutTitle,
                               AboutFirstLine + "\n\n" + AboutLastLine);

        const GameSnapshot After = SnapshotOf(*Window);
        COMPARE_GAME_FRAME(After, Before);
        if (Ticks.isEmpty()) {
            COMPARE_GAME_VIEWS(After, Before);
            return;
        }
        // The demonstration may go on while the dialog is open; whatever it
        // did, the window shows where it stands.
        QCOMPARE(State, QString(EnglishText::Stop));
        QCOMPARE(After.MoveCounter, Before.MoveCounter - static_cast<int>(Ticks.size()));
        QCOMPARE(Describe(BoardShown(*Window)), Describe(After.Board));
        const auto Undone = static_cast<int>(After.Moves.size()) - 1 - After.MoveCounter;
        QCOMPARE(After.MoveLabel, QString(EnglishText::ActualMoveCount).arg(Undone));
    }
};

QTEST_MAIN(TestInfoDialogs)
#include "test_info_dialogs.moc"
