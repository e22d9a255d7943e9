// The real program natively on Wayland, through Weston, played with the
// mouse: the board's physical size at the output's scale, a deal, a move, the
// title bar's maximise and Game > Exit. KAVELIN_TEST_SCALE names the scale.

#include "westonsession.h"
#include "windowpicture.h"

namespace {

// The output in logical pixels: room for the window and the shell's panel.
const QSize OutputSize(780, 680);

bool IsDark(QRgb Pixel) { return Luminance(Pixel) < 0.2; }

QList<int> DarkColumns(const QImage &Picture, const QRect &Box) {
    return LinesHolding(Picture, Box, Qt::Vertical, IsDark);
}
QList<int> DarkRows(const QImage &Picture, const QRect &Box) {
    return LinesHolding(Picture, Box, Qt::Horizontal, IsDark);
}

// The box of the pixels that differ between two pictures, within Within.
QRect Difference(const QImage &Before, const QImage &After, const QRect &Within) {
    QRect Box;
    for (int Y = Within.top(); Y <= Within.bottom(); ++Y)
        for (int X = Within.left(); X <= Within.right(); ++X)
            if (Before.pixel(X, Y) != After.pixel(X, Y))
                Box |= QRect(X, Y, 1, 1);
    return Box;
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void playsNatively() {
        const int Scale = qEnvironmentVariableIntValue("KAVELIN_TEST_SCALE");
        WestonSession Weston(Scale, OutputSize);
        QVERIFY2(Weston.IsReady(), qPrintable("no compositor: " + Weston.Log()));
        const XSession &X = Weston.X;
        const QString Output = Weston.Output;
        // The pointer rests on the desktop below the window, where the
        // compositor's cursor covers nothing of the game.
        const QPoint Away(8, OutputSize.height() * Scale - 8);
        QVERIFY(Weston.Point(Away));

        WaylandGame Game(Weston);
        QVERIFY(Game.Process.waitForStarted());
        QImage Picture = X.GrabWhenSettled(Output, ShowsBoard);
        QVERIFY2(ShowsBoard(Picture), "the board did not appear");

        // 100 design units are 80 logical pixels: 80 on the screen at scale
        // 1, 160 at scale 2, framed by one pixel of the screen.
        const int Face = 80 * Scale - 2;
        QCOMPARE(YellowStretches(Picture, Qt::Horizontal), (QList<int>{Face, Face, Face, Face}));
        QCOMPARE(YellowStretches(Picture, Qt::Vertical), (QList<int>{Face, Face, Face, Face}));
        const DesignLayout At(Picture, Scale);
        QVERIFY(At.Found());
        // The compositor draws its pointer at once, the game answers when it
        // can: the pointer goes back to the desktop, and a picture counts once
        // it has stopped changing.
        const auto Settled = [&](const std::function<bool(const QImage &)> &Wanted) {
            QVERIFY(Weston.Point(Away));
            Picture = X.GrabWhenSettled(Output, Wanted);
        };

        // A player's pointer reaches the window before it clicks: here it
        // rests on the push button first, which lights up once the game has
        // the pointer, and then goes to its target; the click comes once the
        // light has gone out, when the game has followed the pointer there
        // too.
        // The light shows left of the pointer, which the compositor draws
        // from its tip down to the right.
        const QRect Button(At.At(321, 529), At.At(415, 560));
        const QPoint OnButton = At.At(368, 544);
        const QRect LeftOfPointer(Button.topLeft() + QPoint(3, 3) * Scale,
                                  QPoint(OnButton.x(), Button.bottom()) - QPoint(3, 3) * Scale);
        const auto ClickOnceReached = [&](QPoint Target) {
            const QImage Unlit = Picture.copy(LeftOfPointer);
            const auto Lit = [&](const QImage &Shown) {
                return Shown.copy(LeftOfPointer) != Unlit;
            };
            QVERIFY(Weston.Point(OnButton));
            QVERIFY2(Lit(X.GrabWhen(Output, Lit)),
                     "the push button did not light up with the pointer on it");
            if (Target != OnButton) {
                QVERIFY(Weston.Point(Target));
                QVERIFY2(!Lit(X.GrabWhen(Output, [&](const QImage &Shown) { return !Lit(Shown); })),
                         "the push button stayed lit with the pointer gone");
            }
            QVERIFY(X.ClickHere());
        };

        // Start deals: the button's caption changes.
        const QImage BeforeDeal = Picture.copy(Button);
        ClickOnceReached(OnButton);
        if (QTest::currentTestFailed())
            return;
        Settled([&](const QImage &Shown) { return Shown.copy(Button) != BeforeDeal; });
        QVERIFY2(Picture.copy(Button) != BeforeDeal, "Start dealt no game");

        // The tile left of the free cell slides into it.
        const auto FaceAt = [&](int Row, int Col) {
            return Picture.pixel(
                TileFaces(Picture, At.Pixels(100))[(Row - 1) * 4 + Col - 1].topLeft());
        };
        QVERIFY(IsWhite(FaceAt(4, 4)));
        ClickOnceReached(At.At(265, 462));
        if (QTest::currentTestFailed())
            return;
        Settled([&](const QImage &Shown) {
            return IsWhite(Shown.pixel(TileFaces(Shown, At.Pixels(100))[14].topLeft()));
        });
        QVERIFY2(IsWhite(FaceAt(4, 3)) && IsYellow(FaceAt(4, 4)), "the tile did not slide");

        // Qt draws the title bar here, and its maximise button shows although
        // the window asks for none: it is the middle one of the three at the
        // right end. A click on it leaves the window as it was.
        const QPoint Corner = FirstYellow(Picture);
        const int ClientTop = At.At(0, 0).y();
        const int ClientRight = At.At(427, 0).x();
        // The title bar and the menu bar are light up to the window's top.
        int WindowTop = ClientTop - 1;
        while (WindowTop > 0 &&
               Luminance(Picture.pixel(ClientRight - At.Pixels(100), WindowTop - 1)) > 0.5)
            --WindowTop;
        const QRect TitleButtons(QPoint(ClientRight - At.Pixels(100), WindowTop),
                                 QPoint(ClientRight, ClientTop - 1));
        const auto Buttons = Clusters(DarkColumns(Picture, TitleButtons), 3 * Scale);
        QCOMPARE(Buttons.size(), 3);
        const QList<int> &Maximise = Buttons[1];
        const QList<int> MaximiseRows =
            DarkRows(Picture, QRect(QPoint(Maximise.first(), TitleButtons.top()),
                                    QPoint(Maximise.last(), TitleButtons.bottom())));
        QVERIFY(!MaximiseRows.isEmpty());
        const QImage BeforeMaximise = Picture;
        const QPoint MaximiseButton((Maximise.first() + Maximise.last()) / 2,
                                    (MaximiseRows.first() + MaximiseRows.last()) / 2);
        ClickOnceReached(MaximiseButton);
        if (QTest::currentTestFailed())
            return;
        // Maximised, the window would cover the desktop to its right.
        const QPoint Desktop(ClientRight + 40 * Scale, Corner.y());
        Settled([&](const QImage &Shown) {
            return Shown.pixel(Desktop) == BeforeMaximise.pixel(Desktop) &&
                   FirstYellow(Shown) == Corner;
        });
        // What a maximise would do takes the compositor a moment; look again
        // once the picture has settled.
        QImage Last;
        for (int Try = 0; Try < 20 && Last != Picture; ++Try) {
            Last = Picture;
            QTest::qWait(250);
            Picture = X.Grab(Output);
        }
        QCOMPARE(FirstYellow(Picture), Corner);
        QCOMPARE(Picture.pixel(Desktop), BeforeMaximise.pixel(Desktop));

        // Game > Exit: Game is the menu bar's first title, Exit the lower of
        // the two items of its menu.
        const QRect MenuBar(QPoint(At.At(0, 0).x(), ClientTop - 30 * Scale),
                            QPoint(At.At(50, 0).x(), ClientTop - 1));
        const QList<int> GameRows = Clusters(DarkRows(Picture, MenuBar), 2 * Scale).last();
        const QList<int> GameColumns =
            Clusters(DarkColumns(Picture, QRect(QPoint(MenuBar.left(), GameRows.first()),
                                                QPoint(MenuBar.right(), GameRows.last()))),
                     4 * Scale)
                .first();
        const QImage BeforeMenu = Picture;
        ClickOnceReached(QPoint((GameColumns.first() + GameColumns.last()) / 2,
                                (GameRows.first() + GameRows.last()) / 2));
        if (QTest::currentTestFailed())
            return;
        // The menu is what has changed below the menu bar, once it shows its
        // two items, New above Exit.
        const QRect BelowMenuBar(QPoint(0, ClientTop), QPoint(Picture.width() - 1, Corner.y()));
        QRect Menu;
        QList<QList<int>> Items;
        Settled([&](const QImage &Shown) {
            Menu = Difference(BeforeMenu, Shown, BelowMenuBar);
            // Inside its frame.
            const QRect Inside = Menu.adjusted(2 * Scale, 2 * Scale, -2 * Scale, -2 * Scale);
            Items = Inside.isValid() ? Clusters(DarkRows(Shown, Inside), 2 * Scale)
                                     : QList<QList<int>>();
            return Items.size() == 2;
        });
        QVERIFY2(Items.size() == 2,
                 qPrintable(QStringLiteral("the Game menu did not open: %1 lines of text in %2x%3")
                                .arg(Items.size())
                                .arg(Menu.width())
                                .arg(Menu.height())));
        // The pointer rests on Exit first: the item lights up across the
        // menu, and New does not. The click then lands where it shows. Only
        // the pointer, which the compositor draws from its tip down, or as a
        // busy ring round it, changes less than the width of the menu.
        const QImage Open = Picture;
        const QList<int> &New = Items[0], &Exit = Items[1];
        const QPoint OnExit(Menu.center().x(), (Exit.first() + Exit.last()) / 2);
        const auto Changed = [&](const QImage &Shown, int Row) {
            int Columns = 0;
            for (int Column = Menu.left(); Column <= Menu.right(); ++Column)
                Columns += Shown.pixel(Column, Row) != Open.pixel(Column, Row);
            return Columns;
        };
        const int ExitTop = Exit.first();
        const int NewMiddle = (New.first() + New.last()) / 2;
        QVERIFY(Weston.Point(OnExit));
        Picture = X.GrabWhenSettled(Output, [&](const QImage &Shown) {
            return Changed(Shown, ExitTop) > Menu.width() / 2;
        });
        QVERIFY2(Changed(Picture, ExitTop) > Menu.width() / 2, "Exit did not light up");
        QVERIFY2(Changed(Picture, NewMiddle) < Menu.width() / 2,
                 "New lit up with the pointer on Exit");
        QVERIFY(X.ClickHere());
        QVERIFY2(Game.Process.waitForFinished(20000),
                 "the game was still running after Game > Exit");
        QVERIFY2(Game.Process.exitStatus() == QProcess::NormalExit && Game.Process.exitCode() == 0,
                 Game.Said().constData());
    }
};

QTEST_MAIN(TestWayland)
#include "test_wayland.moc"
