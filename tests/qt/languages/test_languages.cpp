// The game in the player's language: the language the environment asks for is
// chosen at start-up as the program chooses it, the window speaks it, a whole
// game plays in it, its captions fit, and a language without a translation
// shows the English texts unchanged.
//
// The system's locale is read once per process, so each row runs in a child
// process of this test with that row's environment; the parent checks that
// the child passed and shows what it said.

#include "englishtexts.h"
#include "gameflowfixture.h"
#include "linguistfile.h"

#include "app/language.h"
#include "game/gametexts.h"
#include "widgets/designscale.h"

#include <QFontInfo>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionButton>

namespace {

const char RowVariable[] = "KAVELIN_LANGUAGE_ROW";

// In the child: the row it was started for is the one running.
bool InChild() { return qEnvironmentVariable(RowVariable) == QTest::currentDataTag(); }

// In the parent: runs the current row in a child with the row's environment.
void RunRowInChild(const QString &Language, const QString &Lang, const QString &Face) {
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(RowVariable, QString::fromUtf8(QTest::currentDataTag()));
    Environment.insert("LANGUAGE", Language);
    Environment.insert("LANG", Lang);
    Environment.insert("LC_ALL", QString());
    Environment.insert("LC_MESSAGES", QString());
    QString Tag = Face;
    Environment.insert("FONTCONFIG_FILE", qEnvironmentVariable("KAVELIN_FONTS") + "/" +
                                              Tag.remove(' ').toLower() + ".conf");
    QProcess Child;
    Child.setProcessEnvironment(Environment);
    Child.setProcessChannelMode(QProcess::MergedChannels);
    Child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("%1:%2").arg(QTest::currentTestFunction(),
                                             QString::fromUtf8(QTest::currentDataTag()))});
    const bool Ended = Child.waitForFinished(120000);
    const QString Said = QString::fromUtf8(Child.readAll());
    QVERIFY2(Ended && Child.exitStatus() == QProcess::NormalExit && Child.exitCode() == 0,
             qPrintable(QStringLiteral("LANGUAGE=%1 LANG=%2:\n%3").arg(Language, Lang, Said)));
    // A row that ran nothing would pass silently.
    QVERIFY2(Said.contains(QStringLiteral("Totals: 3 passed, 0 failed")), qPrintable(Said));
}

// True in the child that runs the current row; the parent runs the row in
// such a child and is done with it.
bool RowRunsHere() {
    if (InChild())
        return true;
    QFETCH(QString, Language);
    QFETCH(QString, Lang);
    QFETCH(QString, Face);
    RunRowInChild(Language, Lang, Face);
    return false;
}

// The translations the row expects: none for English.
LinguistFile Expected(const QString &Chosen) {
    if (Chosen.isEmpty())
        return LinguistFile();
    return LinguistFile(qEnvironmentVariable("KAVELIN_TRANSLATIONS_DIR") + "/kavelin_" + Chosen +
                        ".ts");
}

// Every number in a text, in order, read as digits.
QList<int> NumbersIn(const QString &Text) {
    QList<int> Numbers;
    for (const auto &Match : QRegularExpression(QStringLiteral("[0-9]+")).globalMatch(Text))
        Numbers << Match.captured().toInt();
    return Numbers;
}

// An interval item's value in milliseconds: its number, with either decimal sign.
int Milliseconds(const QString &Caption) {
    const auto Match = QRegularExpression(QStringLiteral("([0-9]+)[,.]([0-9])")).match(Caption);
    return Match.hasMatch() ? Match.captured(1).toInt() * 1000 + Match.captured(2).toInt() * 100
                            : -1;
}

// Whether Family is Face, which a Chinese locale calls by its Chinese name.
bool IsFace(const QString &Family, const QString &Face) {
    return Family == Face ||
           (Face == QLatin1String("WenQuanYi Zen Hei") &&
            QStringList{QStringLiteral("文泉驿正黑"), QStringLiteral("文泉驛正黑")}.contains(
                Family));
}

QStringList States() {
    return {Translated(StateStart), Translated(StateDone), Translated(StateShow),
            Translated(StateStop)};
}

// The room a push button leaves for its caption.
QRect CaptionRoom(const QPushButton &Button) {
    QStyleOptionButton Option;
    Option.initFrom(&Button);
    Option.text = Button.text();
    return Button.style()->subElementRect(QStyle::SE_PushButtonContents, &Option, &Button);
}

void AddRows() {
    QTest::addColumn<QString>("Language"); // LANGUAGE
    QTest::addColumn<QString>("Lang");     // LANG
    QTest::addColumn<QString>("Chosen");   // the translation, empty for English
    QTest::addColumn<QString>("Face");     // the default face
    const QString Latin = QStringLiteral("DejaVu Sans");
    const QString Cjk = QStringLiteral("WenQuanYi Zen Hei");
    const QList<std::pair<const char *, const char *>> Languages = {
        {"de", "de_DE"},    {"fr", "fr_FR"}, {"es", "es_ES"}, {"it", "it_IT"},
        {"pt_BR", "pt_BR"}, {"nl", "nl_NL"}, {"pl", "pl_PL"}, {"ru", "ru_RU"},
        {"uk", "uk_UA"},    {"tr", "tr_TR"}, {"ja", "ja_JP"}, {"zh_CN", "zh_CN"}};
    for (const auto &[Code, Locale] : Languages) {
        const QString Name = QString::fromLatin1(Code);
        QTest::newRow(Code) << Name << QString::fromLatin1(Locale) + ".UTF-8" << Name
                            << (Name == "ja" || Name == "zh_CN" ? Cjk : Latin);
    }
    // The locale alone, as most desktops set it.
    QTest::newRow("LANG de_DE") << QString() << "de_DE.UTF-8"
                                << "de" << Latin;
    QTest::newRow("en") << QString() << "en_US.UTF-8" << QString() << Latin;
    QTest::newRow("en before de") << "en_GB:de"
                                  << "de_DE.UTF-8" << QString() << Latin;
    QTest::newRow("sv") << "sv"
                        << "sv_SE.UTF-8" << QString() << Latin;
    QTest::newRow("xx:de") << "xx:de"
                           << "en_US.UTF-8"
                           << "de" << Latin;
    // As with gettext, the C locale means the source texts.
    QTest::newRow("C with LANGUAGE de") << "de"
                                        << "C" << QString() << Latin;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    // The window's texts, the four states, the option items and a whole game:
    // deal, slide, "Done" and its verdict, "Show", "Stop", Help and About.
    void aWholeGameInTheLanguage_data() { AddRows(); }
    void aWholeGameInTheLanguage() {
        if (!RowRunsHere())
            return;
        QFETCH(QString, Chosen);
        QCOMPARE(InstallTranslations(*qApp), Chosen);
        const LinguistFile T = Expected(Chosen);
        QVERIFY2(T.Error.isEmpty(), qPrintable(T.Error));
        auto Window = ShownWindow();

        QCOMPARE(Window->windowTitle(), T("Kavelin!"));
        QCOMPARE(Window->StaticText1->text(), T("Kavelin!"));
        QCOMPARE(Window->laMoves->text(), T("Maximum moves:"));
        QCOMPARE(Window->laMove->text(), T("Actual move:"));
        QCOMPARE(Window->btStart->text(), T("Start", "button: deals a new game"));
        QCOMPARE(Window->mGame->title(), T("Game"));
        QCOMPARE(Window->mGameNew->text(), T("New"));
        QCOMPARE(Window->mGameExit->text(), T("Exit"));
        QCOMPARE(Window->mOptions->title(), T("Options"));
        QCOMPARE(Window->mOptionsLevel->title(), T("Maximum moves"));
        QCOMPARE(Window->mOptionsInterval->title(), T("Show interval"));
        QCOMPARE(Window->mHelp->title(), T("Help", "menu title"));
        QCOMPARE(Window->mHelpHelp->text(), T("Help", "menu item: opens the help text"));
        QCOMPARE(Window->mHelpAbout->text(), T("About"));
        QCOMPARE(Window->stGrid44->property("blankAccessibleName").toString(), T("empty"));
        QCOMPARE(Window->stGrid23->accessibleDescription(), T("row 2, column 3"));
        QCOMPARE(Window->stGrid11->property("accessibleGroup").toString(), T("Board"));
        // Without a translation the texts are the English ones, character for
        // character; with one, they are not.
        if (Chosen.isEmpty())
            QCOMPARE(Window->laMove->text(), QString(EnglishText::ActualMove));
        else
            QVERIFY(Window->laMove->text() != QString(EnglishText::ActualMove));

        // Four captions, four states, and the form's caption is the first.
        const QStringList Four = States();
        QCOMPARE(QSet<QString>(Four.begin(), Four.end()).size(), 4);
        QCOMPARE(Window->btStart->text(), Translated(StateStart));
        // No access letters on the menus or the button.
        QStringList Captions = States();
        for (const QAction *Action : Window->findChildren<QAction *>())
            Captions << Action->text();
        for (const QMenu *Menu : Window->findChildren<QMenu *>())
            Captions << Menu->title();
        for (const QString &Caption : Captions)
            QVERIFY2(!Caption.contains('&'), qPrintable(Caption));

        // The option items keep their values whatever their captions say.
        const QList<QAction *> Levels = {Window->mOptionsLevel1, Window->mOptionsLevel2,
                                         Window->mOptionsLevel3};
        const QList<QList<int>> Ranges = {{10, 20}, {20, 40}, {40, 80}};
        for (int Level = 3; Level >= 1; --Level) {
            Levels[Level - 1]->trigger();
            QCOMPARE(Window->Game.SelectedLevel, Level);
            QCOMPARE(NumbersIn(Levels[Level - 1]->text()), Ranges[Level - 1]);
        }
        const QList<QAction *> Intervals = {Window->mOptionsInterval1, Window->mOptionsInterval2,
                                            Window->mOptionsInterval3, Window->mOptionsInterval4,
                                            Window->mOptionsInterval5};
        for (int Item = 5; Item >= 1; --Item) {
            Intervals[Item - 1]->trigger();
            QCOMPARE(Window->Game.ShowInterval, 500 * Item);
            QCOMPARE(Milliseconds(Intervals[Item - 1]->text()), Window->Game.ShowInterval);
        }

        // Deal and slide.
        Click(Window->btStart);
        QCOMPARE(Window->btStart->text(), Translated(StateDone));
        const auto Steps = static_cast<int>(Window->Game.Moves.size());
        QVERIFY(Steps >= 10 && Steps <= 20);
        QCOMPARE(Window->laMoves->text(), T("Maximum moves: %1").arg(Steps));
        QCOMPARE(Window->laMove->text(), T("Actual move:"));
        ClickTile(*Window, NeighbourOfFreeCell(*Window));
        QCOMPARE(Window->laMove->text(), T("Actual move: %1").arg(1));

        // The verdict, in a dialog whose button speaks the language too.
        const bool Ordered = IsOrdered(BoardShown(*Window));
        const SeenVerdict Verdict = ClickButtonCatching(*Window);
        VERIFY_GAME_DIALOG(Verdict.Dialog, T(EnglishText::VerdictTitle),
                           T(Ordered ? EnglishText::Won : EnglishText::Lost));
        QCOMPARE(Verdict.Dialog.Buttons.value(0).remove('&'),
                 QCoreApplication::translate("QPlatformTheme", "OK").remove('&'));
        // Qt's own translation is in: its buttons are not English.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel") == "Cancel",
                 Chosen.isEmpty());
        QCOMPARE(Window->btStart->text(), Translated(StateShow));

        // The demonstration, one step of it, and its halt.
        Click(Window->btStart);
        QCOMPARE(Window->btStart->text(), Translated(StateStop));
        QVERIFY(Window->tiShow->isActive());
        QCOMPARE(Window->laMove->text(), T("Actual move:"));
        QVERIFY(Tick(*Window));
        QCOMPARE(Window->laMove->text(), T("Actual move: %1").arg(1));
        Click(Window->btStart);
        QCOMPARE(Window->btStart->text(), Translated(StateShow));
        QVERIFY(!Window->tiShow->isActive());

        // Help quotes the captions as the player sees them.
        const SeenDialog Help = CatchDialog([&] { Window->mHelpHelp->trigger(); });
        // Untranslated, the text is the English one that the tests expect.
        VERIFY_GAME_DIALOG(Help, T(EnglishText::HelpTitle), T(EnglishText::HelpText));
        for (const QString &Quoted : {Translated(StateDone), Translated(StateShow),
                                      Window->mGameNew->text(), Window->mGame->title()})
            QVERIFY2(Help.Text.contains(Quoted), qPrintable(Quoted));
        const SeenDialog About = CatchDialog([&] { Window->mHelpAbout->trigger(); });
        VERIFY_GAME_DIALOG(About, T(EnglishText::AboutTitle),
                           T(EnglishText::AboutGame) + "\n\n" + T(EnglishText::AboutVersion));
        QVERIFY2(About.Text.contains("1.0") && About.Text.contains("2023"), qPrintable(About.Text));
    }

    // With the language's default face every caption is whole: the button's
    // in all four states, the two labels inside the client area and apart at
    // a six-digit count, the menu bar's titles, and the dialogs on the screen.
    void captionsFitInTheLanguage_data() { AddRows(); }
    void captionsFitInTheLanguage() {
        if (!RowRunsHere())
            return;
        QFETCH(QString, Chosen);
        QFETCH(QString, Face);
        QCOMPARE(InstallTranslations(*qApp), Chosen);
        auto Window = ShownWindow();
        const QString Family = QFontInfo(Window->laMove->font()).family();
        QVERIFY2(IsFace(Family, Face), qPrintable(Family));

        const QRect Room = CaptionRoom(*Window->btStart);
        for (const QString &State : States()) {
            Window->btStart->setText(State);
            const int Width = Window->btStart->fontMetrics().horizontalAdvance(State);
            // What is left, for whoever shortens or lengthens a caption.
            qInfo("button \"%s\": %d of %d pixels", qPrintable(State), Width, Room.width());
            QVERIFY2(Width <= Room.width(), qPrintable(QStringLiteral("\"%1\" is %2 pixels wide, "
                                                                      "the button has room for %3")
                                                           .arg(State)
                                                           .arg(Width)
                                                           .arg(Room.width())));
        }

        const QRect Client = Window->centralWidget()->rect();
        const int Edge = DesignScale(Window->screen())(415);
        const QList<std::pair<QString, QString>> Labels = {
            {Window->laMoves->text(), Window->laMove->text()},
            {Translated(MaximumMovesCaption).arg(80), Translated(ActualMoveCaption)},
            {Translated(MaximumMovesCaption).arg(80), Translated(ActualMoveCount).arg(999999)}};
        for (const auto &[Moves, Move] : Labels) {
            Window->laMoves->setText(Moves);
            Window->laMove->setText(Move);
            const QRect Left = Window->laMoves->geometry(), Right = Window->laMove->geometry();
            const QString Seen = QStringLiteral("\"%1\" at %2 to %3, \"%4\" at %5 to %6")
                                     .arg(Moves)
                                     .arg(Left.left())
                                     .arg(Left.right())
                                     .arg(Move)
                                     .arg(Right.left())
                                     .arg(Right.right());
            for (const AutoSizeLabel *Label : {Window->laMoves, Window->laMove})
                QVERIFY2(Label->width() >= Label->fontMetrics().horizontalAdvance(Label->text()),
                         qPrintable(Seen));
            QVERIFY2(Client.contains(Left) && Client.contains(Right), qPrintable(Seen));
            QVERIFY2(Right.right() < Edge, qPrintable(Seen));
            qInfo("labels \"%s\" and \"%s\": %d pixels apart, %d to the edge", qPrintable(Moves),
                  qPrintable(Move), Right.left() - Left.right() - 1, Edge - Right.right() - 1);
            QVERIFY2(Left.right() < Right.left(), qPrintable(Seen));
        }

        // All three menus on the bar, none pushed into an overflow.
        for (QAction *Menu : Window->mMenu->actions()) {
            const QRect Title = Window->mMenu->actionGeometry(Menu);
            QVERIFY2(!Title.isEmpty() && Window->mMenu->rect().contains(Title),
                     qPrintable(Menu->text()));
        }
        for (QMenu *Menu : Window->findChildren<QMenu *>())
            QVERIFY2(Menu->sizeHint().width() <= Window->screen()->availableGeometry().width(),
                     qPrintable(Menu->title()));

        // The help text wraps: its dialog stays on the screen.
        QSize DialogSize;
        QTimer Poll;
        Poll.setInterval(0);
        QObject::connect(&Poll, &QTimer::timeout, [&] {
            if (auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                if (!Box->isVisible())
                    return;
                DialogSize = Box->frameGeometry().size();
                Box->done(0);
            }
        });
        Poll.start();
        Window->mHelpHelp->trigger();
        const QSize Screen = Window->screen()->availableGeometry().size();
        QVERIFY2(
            DialogSize.isValid() && DialogSize.width() <= Screen.width() &&
                DialogSize.height() <= Screen.height(),
            qPrintable(QStringLiteral("%1 x %2").arg(DialogSize.width()).arg(DialogSize.height())));
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
