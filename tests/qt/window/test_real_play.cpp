// The real program on an X server, played as a player plays it: the move
// count stays whole inside the window whatever the default face and the
// resolution, every caption stays whole in each of the game's languages, and
// the tile numbers stay legible under a dark colour scheme.

#include "windowpicture.h"
#include "xsession.h"

#include "window/translated.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtMath>

namespace {

// The game's font for labels, as the form scales it, in logical pixels.
QFont LabelFont() {
    QFont Font = QGuiApplication::font();
    Font.setPixelSize(DesignLayout::Logical(18));
    Font.setHintingPreference(QFont::PreferNoHinting);
    return Font;
}

QStringList States() {
    return {Translated(StateStart), Translated(StateDone), Translated(StateShow),
            Translated(StateStop)};
}

// Splits sorted columns at their widest gap: the two labels' inks.
std::pair<QList<int>, QList<int>> SplitAtWidestGap(const QList<int> &Columns) {
    qsizetype At = 1;
    for (qsizetype I = 1; I < Columns.size(); ++I)
        if (Columns[I] - Columns[I - 1] > Columns[At] - Columns[At - 1])
            At = I;
    return {Columns.mid(0, At), Columns.mid(At)};
}

// Of the pixels in Box that are not yellow, the share that stands out from
// the yellow face by MinimumContrast at least; -1 when the box holds none.
double ShareOfLegibleInk(const QImage &Picture, const QRect &Box, double MinimumContrast) {
    int Ink = 0, Legible = 0;
    for (int Y = Box.top(); Y <= Box.bottom(); ++Y)
        for (int X = Box.left(); X <= Box.right(); ++X) {
            const QRgb Pixel = Picture.pixel(X, Y);
            if (IsYellow(Pixel))
                continue;
            ++Ink;
            Legible += Contrast(Pixel, qRgb(255, 255, 0)) >= MinimumContrast;
        }
    return Ink == 0 ? -1 : double(Legible) / Ink;
}

// Where the ink of Caption lies on the screen, in the columns of the picture,
// when the caption's box starts at Left logical pixels in the client area.
struct InkSpan {
    int First = 0;
    int Last = 0;
};
InkSpan ExpectedInk(const DesignLayout &At, const QFont &Font, const QString &Caption, int Left) {
    const QFontMetricsF Metrics(Font);
    const int Width = QFontMetrics(Font).horizontalAdvance(Caption);
    const int Client = At.At(0, 0).x();
    return {Client + qRound(At.Screen(Left + Metrics.leftBearing(Caption.front()))),
            Client + qRound(At.Screen(Left + Width - Metrics.rightBearing(Caption.back()))) - 1};
}

// The columns of Box that hold the dark core of a glyph: the button's face
// and frame are lighter than any caption's ink.
QList<int> DarkColumns(const QImage &Picture, const QRect &Box) {
    return LinesHolding(Picture, Box, Qt::Vertical,
                        [](QRgb Pixel) { return Luminance(Pixel) < 0.2; });
}

} // namespace

class TestRealPlay : public QObject {
    Q_OBJECT
private slots:
    // Deals, makes twelve moves by sliding the tile left of the free cell
    // there and back, and looks for the whole QString(EnglishText::ActualMoveCount).arg(12).
    void theMoveCountStaysWhole() {
        const int Dpi = qEnvironmentVariableIntValue("KAVELIN_TEST_DPI");
        const QString Face = qEnvironmentVariable("KAVELIN_TEST_FACE");
        // The test-only font configuration makes Face the default face here
        // and in the game alike.
        const QFont Font = LabelFont();
        QCOMPARE(QFontInfo(Font).family(), Face);

        XSession X(Dpi);
        QVERIFY2(X.IsReady(), "no X server");
        RunningGame Game(X, X.Environment());
        QVERIFY2(!Game.Window.isEmpty(), "the window did not appear");
        // On X11 Qt takes the server's resolution over 96 as the device pixel ratio.
        const QImage Ordered = X.GrabWhenSettled(Game.Window, ShowsBoard);
        const DesignLayout At(Ordered, Dpi / 96.0);
        QVERIFY(At.Found());

        // Every deal leaves the free cell at the bottom right, and each slide
        // shows before the next click: the count read at the end is the
        // twelfth, not one on the way there.
        const QRect Board(At.At(15, 112), At.At(415, 512));
        QVERIFY(X.Click(Game.Window, At.At(368, 544))); // Start
        QVERIFY2(X.GrabWhenSettled(
                      Game.Window,
                      [&](const QImage &Shown) {
                          return Shown.copy(Board) != Ordered.copy(Board);
                      }).copy(Board) != Ordered.copy(Board),
                 "Start dealt no game");
        const auto FreeCellIn = [&](int Col) {
            return [&At, Col](const QImage &Shown) {
                return IsWhite(
                    Shown.pixel(TileFaces(Shown, At.Pixels(100))[12 + Col - 1].topLeft()));
            };
        };
        for (int Move = 0; Move < 6; ++Move)
            for (const int Col : {3, 4}) {
                QVERIFY(X.Click(Game.Window, At.At(65 + 100 * (Col - 1), 462)));
                QVERIFY2(
                    FreeCellIn(Col)(X.GrabWhen(Game.Window, FreeCellIn(Col))),
                    qPrintable(QStringLiteral("move %1 did not slide").arg(2 * Move + Col - 2)));
            }

        const QString Caption = QString(EnglishText::ActualMoveCount).arg(12);
        // The label's box in logical pixels, as the game sizes and places it.
        const int Width = QFontMetrics(Font).horizontalAdvance(Caption);
        const int EdgeLogical = DesignLayout::Logical(415);
        const int Left = std::min(DesignLayout::Logical(286), EdgeLogical - Width);
        const int Edge = At.At(415, 0).x();
        // Between the heading and the board, across the client area.
        const QRect Band(At.At(0, 45), At.At(427, 105) - QPoint(1, 1));
        const auto InkOf = [&](const QImage &Picture) {
            return InkColumns(Picture, Band, Picture.pixel(Band.topLeft()));
        };
        // Where the ink of the first and the last glyph begins and ends inside
        // the box, on the screen, give or take the smoothing of their edges.
        const QFontMetricsF Metrics(Font);
        const int Client = At.At(0, 0).x();
        const int InkLeft = Client + qRound(At.Screen(Left + Metrics.leftBearing(Caption.front())));
        const int InkRight =
            Client + qRound(At.Screen(Left + Width - Metrics.rightBearing(Caption.back()))) - 1;
        const int Slack = 1 + qCeil(At.Ratio);
        const QImage Picture = X.GrabWhenSettled(Game.Window, [&](const QImage &Shown) {
            const QList<int> Ink = InkOf(Shown);
            return !Ink.isEmpty() &&
                   Ink.last() - SplitAtWidestGap(Ink).second.first() >= InkRight - InkLeft - Slack;
        });
        if (qEnvironmentVariableIsSet("KAVELIN_SCREENSHOT"))
            Picture.save(qEnvironmentVariable("KAVELIN_SCREENSHOT"));

        const QList<int> Ink = InkOf(Picture);
        QVERIFY(!Ink.isEmpty());
        const auto [MaximumMoves, ActualMove] = SplitAtWidestGap(Ink);
        QVERIFY(!MaximumMoves.isEmpty() && !ActualMove.isEmpty());
        const QString Seen =
            QStringLiteral("ink of the count from %1 to %2, expected from %3 to %4")
                .arg(ActualMove.first())
                .arg(ActualMove.last())
                .arg(InkLeft)
                .arg(InkRight);
        // Nothing of it in the last columns of the client area, past the board.
        QVERIFY2(Ink.last() < Edge, qPrintable(Seen));
        // The digits lie where the label's box is, and fill it.
        QVERIFY2(qAbs(ActualMove.first() - InkLeft) <= Slack, qPrintable(Seen));
        QVERIFY2(qAbs(ActualMove.last() - InkRight) <= Slack, qPrintable(Seen));
        QVERIFY2(MaximumMoves.last() < InkLeft - Slack, qPrintable(Seen));
    }

    // In the language the environment asks for (KAVELIN_TEST_QM is its
    // compiled translation, none for English), with the language's face: the
    // two labels stay apart and clear of the board's right edge at start-up
    // and after twelve moves, and the button's caption stays inside the
    // button in each of the four states.
    void captionsStayWholeInTheLanguage() {
        const int Dpi = qEnvironmentVariableIntValue("KAVELIN_TEST_DPI");
        QTranslator Translation;
        const QString Qm = qEnvironmentVariable("KAVELIN_TEST_QM");
        if (!Qm.isEmpty()) {
            QVERIFY2(Translation.load(Qm), qPrintable(Qm));
            QCoreApplication::installTranslator(&Translation);
        }
        const QFont Font = LabelFont();
        XSession X(Dpi);
        QVERIFY2(X.IsReady(), "no X server");
        RunningGame Game(X, X.Environment(), QCoreApplication::translate("TfKavelin", "Kavelin!"));
        QVERIFY2(!Game.Window.isEmpty(), "the window did not appear");
        const DesignLayout At(X.GrabWhen(Game.Window, ShowsBoard), Dpi / 96.0);
        QVERIFY(At.Found());
        const int Slack = 1 + qCeil(At.Ratio);
        const QString Shots = qEnvironmentVariable("KAVELIN_SCREENSHOT");
        QImage Picture;
        // A failing check keeps the picture it looked at.
        const auto Keep = [&](const QString &Name) {
            const QString Path =
                (Shots.isEmpty() ? QStringLiteral("real-language") : Shots) + "-" + Name + ".png";
            Picture.save(Path);
            return Path;
        };

        // The labels, from the heading down to the board, across the client area.
        const QRect Band(At.At(0, 45), At.At(427, 105) - QPoint(1, 1));
        const int Edge = At.At(415, 0).x();
        const auto CheckLabels = [&](const QString &Moves, const QString &Move,
                                     const QString &Name) {
            const int MoveWidth = QFontMetrics(Font).horizontalAdvance(Move);
            const InkSpan Left = ExpectedInk(At, Font, Moves, DesignLayout::Logical(15));
            const InkSpan Right = ExpectedInk(
                At, Font, Move,
                std::min(DesignLayout::Logical(286), DesignLayout::Logical(415) - MoveWidth));
            const auto InkOf = [&](const QImage &Shown) {
                return InkColumns(Shown, Band, Shown.pixel(Band.topLeft()));
            };
            Picture = X.GrabWhen(Game.Window, [&](const QImage &Shown) {
                const QList<int> Ink = InkOf(Shown);
                return !Ink.isEmpty() && qAbs(Ink.last() - Right.Last) <= Slack;
            });
            const QList<int> Ink = InkOf(Picture);
            const QString Seen =
                QStringLiteral("%1: \"%2\" expected from %3 to %4, \"%5\" from %6 to %7, "
                               "ink from %8 to %9, the board ends at %10; see %11")
                    .arg(Name, Moves)
                    .arg(Left.First)
                    .arg(Left.Last)
                    .arg(Move)
                    .arg(Right.First)
                    .arg(Right.Last)
                    .arg(Ink.value(0))
                    .arg(Ink.value(Ink.size() - 1))
                    .arg(Edge)
                    .arg(Keep(Name));
            QVERIFY2(!Ink.isEmpty(), qPrintable(Seen));
            // The two captions' boxes are apart, and what the screen shows is
            // them and nothing more: no ink outside them, both ends of each inked.
            QVERIFY2(Left.Last + Slack < Right.First - Slack, qPrintable(Seen));
            QVERIFY2(Ink.last() < Edge, qPrintable(Seen));
            for (const int Column : Ink)
                QVERIFY2((Column >= Left.First - Slack && Column <= Left.Last + Slack) ||
                             (Column >= Right.First - Slack && Column <= Right.Last + Slack),
                         qPrintable(QStringLiteral("ink at %1; ").arg(Column) + Seen));
            QVERIFY2(qAbs(Ink.first() - Left.First) <= Slack, qPrintable(Seen));
            QVERIFY2(qAbs(Ink.last() - Right.Last) <= Slack, qPrintable(Seen));
        };

        // The button: its caption's dark ink, looked for in a band wider than
        // the button, lies inside its frame and is as wide as the caption.
        const QRect Button(At.At(321, 529), At.At(415, 560) - QPoint(1, 1));
        const QRect ButtonBand(
            QPoint(Button.left() - At.Pixels(20), Button.top() + Button.height() / 4),
            QPoint(Button.right() + At.Pixels(10), Button.bottom() - Button.height() / 4));
        const auto CheckButton = [&](const QString &State) {
            const QRectF Tight = QFontMetricsF(Font).tightBoundingRect(State);
            const double Wanted = At.Screen(Tight.width());
            const auto Matches = [&](const QImage &Shown) {
                const QList<int> Ink = DarkColumns(Shown, ButtonBand);
                return !Ink.isEmpty() && qAbs(Ink.last() - Ink.first() + 1 - Wanted) <= 2 * Slack;
            };
            Picture = X.GrabWhen(Game.Window, Matches);
            const QList<int> Ink = DarkColumns(Picture, ButtonBand);
            const QString Seen =
                QStringLiteral("\"%1\": ink from %2 to %3, %4 pixels wide as written; the "
                               "button from %5 to %6; see %7")
                    .arg(State)
                    .arg(Ink.value(0))
                    .arg(Ink.value(Ink.size() - 1))
                    .arg(Wanted, 0, 'f', 1)
                    .arg(Button.left())
                    .arg(Button.right())
                    .arg(Keep(QStringLiteral("button-%1").arg(States().indexOf(State))));
            QVERIFY2(Matches(Picture), qPrintable(Seen));
            // Clear of the frame's outline.
            const int Frame = qCeil(At.Ratio);
            QVERIFY2(Ink.first() > Button.left() + Frame && Ink.last() < Button.right() - Frame,
                     qPrintable(Seen));
        };

        CheckLabels(QCoreApplication::translate("TfKavelin", "Maximum moves:"),
                    Translated(ActualMoveCaption), QStringLiteral("start-up"));
        CheckButton(Translated(StateStart));
        if (QTest::currentTestFailed())
            return;

        QVERIFY(X.Click(Game.Window, At.At(368, 544))); // Start
        CheckButton(Translated(StateDone));
        for (int Move = 0; Move < 6; ++Move) {
            QVERIFY(X.Click(Game.Window, At.At(265, 462)));
            QVERIFY(X.Click(Game.Window, At.At(365, 462)));
        }
        // Every deal of the first level has a two-digit length, and digits are
        // all of one width.
        CheckLabels(Translated(MaximumMovesCaption).arg(10), Translated(ActualMoveCount).arg(12),
                    QStringLiteral("played"));
        if (QTest::currentTestFailed())
            return;

        QVERIFY(X.Click(Game.Window, At.At(368, 544))); // Done: the verdict
        const QString Verdict =
            X.WaitForWindow(QCoreApplication::translate("TfKavelin", "Kavelin"));
        QVERIFY2(!Verdict.isEmpty(), "no verdict");
        QVERIFY(!X.Run(QStringLiteral("xdotool"),
                       {"windowfocus", "--sync", Verdict, "key", "Return", "getmouselocation"})
                     .isEmpty());
        CheckButton(Translated(StateShow));
        QVERIFY(X.Click(Game.Window, At.At(368, 544))); // Show: at least ten steps of 500 ms
        CheckButton(Translated(StateStop));
        QVERIFY(X.Click(Game.Window, At.At(368, 544))); // Stop
        CheckButton(Translated(StateShow));
    }

    // The focused push button, the one control that takes the focus, answers
    // Return as it answers Space: each deals a game. The keypad's Enter is the
    // screen reader's, and presses nothing: sent before Space, it leaves Space
    // to deal, and no verdict comes of a second press.
    void theKeysPressTheFocusedButton_data() {
        QTest::addColumn<QStringList>("Keys");
        QTest::newRow("space") << QStringList{"space"};
        QTest::newRow("Return") << QStringList{"Return"};
        QTest::newRow("KP_Enter, then space") << QStringList{"KP_Enter", "space"};
    }
    void theKeysPressTheFocusedButton() {
        QFETCH(QStringList, Keys);
        const QString Key = Keys.join(QStringLiteral(", then "));
        XSession X;
        QVERIFY2(X.IsReady(), "no X server");
        RunningGame Game(X, X.Environment());
        QVERIFY2(!Game.Window.isEmpty(), "the window did not appear");
        const QImage Ordered = X.GrabWhenSettled(Game.Window, ShowsBoard);
        const DesignLayout At(Ordered, 1.0);
        QVERIFY(At.Found());
        const QRect Board(At.At(15, 112), At.At(415, 512));
        QVERIFY(!X.Run(QStringLiteral("xdotool"),
                       QStringList{"windowfocus", "--sync", Game.Window, "key"} + Keys +
                           QStringList{"getmouselocation"})
                     .isEmpty());
        QVERIFY2(X.GrabWhenSettled(
                      Game.Window,
                      [&](const QImage &Shown) {
                          return Shown.copy(Board) != Ordered.copy(Board);
                      }).copy(Board) != Ordered.copy(Board),
                 qPrintable(QStringLiteral("waited for %1 on the focused Start to deal a game; "
                                           "the board stayed in order")
                                .arg(Key)));
        QVERIFY2(
            X.Run(QStringLiteral("xdotool"),
                  {"search", "--onlyvisible", "--name",
                   QStringLiteral("^%1$").arg(QCoreApplication::translate("TfKavelin", "Kavelin"))})
                .isEmpty(),
            qPrintable(QStringLiteral("%1 on the focused Start brought a verdict: the "
                                      "button was pressed twice")
                           .arg(Key)));
    }

    // Under a dark scheme the window's text is light, but the numbers on the
    // yellow tiles stay dark: at start-up and after a deal.
    void tileNumbersStayLegibleInADarkScheme() {
        const int Dpi = 120;
        QTemporaryDir Config;
        QVERIFY(Config.isValid());
        QVERIFY(QDir(Config.path()).mkpath("qt6ct"));
        QFile Settings(Config.filePath("qt6ct/qt6ct.conf"));
        QVERIFY(Settings.open(QIODevice::WriteOnly));
        Settings.write("[Appearance]\n"
                       "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                       "custom_palette=true\n"
                       "style=Fusion\n");
        Settings.close();

        XSession X(Dpi);
        QVERIFY2(X.IsReady(), "no X server");
        QProcessEnvironment Environment = X.Environment();
        Environment.insert("XDG_CONFIG_HOME", Config.path());
        Environment.insert("QT_QPA_PLATFORMTHEME", "qt6ct");
        RunningGame Game(X, Environment);
        QVERIFY2(!Game.Window.isEmpty(), "the window did not appear");
        QImage Picture = X.GrabWhenSettled(Game.Window, ShowsBoard);
        const DesignLayout At(Picture, Dpi / 96.0);
        QVERIFY(At.Found());

        // The labels take the scheme's light text on its dark window.
        const QRect Label(At.At(15, 64), At.At(156, 89));
        const QRgb Window = Picture.pixel(At.At(5, 100));
        QVERIFY2(Luminance(Window) < 0.1, "the scheme did not take");
        QRgb Lightest = Window;
        for (int Y = Label.top(); Y <= Label.bottom(); ++Y)
            for (int X0 = Label.left(); X0 <= Label.right(); ++X0)
                if (Luminance(Picture.pixel(X0, Y)) > Luminance(Lightest))
                    Lightest = Picture.pixel(X0, Y);
        QVERIFY2(Contrast(Lightest, Window) >= 4.5, "the label's text is not light");

        for (const bool Dealt : {false, true}) {
            if (Dealt) {
                // The button lights up under the pointer before the deal
                // changes the board.
                const QRect Board(At.At(15, 112), At.At(415, 512));
                const QImage Before = Picture.copy(Board);
                QVERIFY(X.Click(Game.Window, At.At(368, 544))); // Start
                Picture = X.GrabWhenSettled(Game.Window, [&](const QImage &Shown) {
                    return Shown.copy(Board) != Before && ShowsBoard(Shown);
                });
                QVERIFY2(Picture.copy(Board) != Before, "Start dealt no game");
            }
            int Numbers = 0;
            for (const QRect &Face : TileFaces(Picture, At.Pixels(100))) {
                // No number reaches the corner of its face.
                if (IsWhite(Picture.pixel(Face.topLeft())))
                    continue; // the free cell
                const double Share = ShareOfLegibleInk(Picture, Face, 4.5);
                ++Numbers;
                // The core of a glyph is solid; only its smoothed rim is not.
                QVERIFY2(Share >= 0.5, qPrintable(QString("tile at %1, %2: %3 of its ink legible")
                                                      .arg(Face.x())
                                                      .arg(Face.y())
                                                      .arg(Share)));
            }
            QCOMPARE(Numbers, 15);
        }
    }
};

QTEST_MAIN(TestRealPlay)
#include "test_real_play.moc"
