// The real program on an X server, looked at as a player sees it.

#include "windowpicture.h"
#include "xsession.h"

#include <QRegularExpression>

class TestRealWindow : public QObject {
    Q_OBJECT
private slots:
    void theBoardAtTheServersResolution() {
        const int Dpi = qEnvironmentVariableIntValue("KAVELIN_TEST_DPI");
        XSession X(Dpi);
        QVERIFY2(X.IsReady(), "no X server");
        const RunningGame Game(X, X.Environment());
        QVERIFY2(!Game.Window.isEmpty(), "the window did not appear");
        const QImage Picture = X.GrabWhenSettled(Game.Window, ShowsBoard);
        QVERIFY(!Picture.isNull());
        if (qEnvironmentVariableIsSet("KAVELIN_SCREENSHOT"))
            Picture.save(qEnvironmentVariable("KAVELIN_SCREENSHOT"));

        // 100 design units at 120 PPI: 80 pixels at 96, 100 at 120, 120 at 144.
        const int Tile = qRound(Dpi * 100 / 120.0);
        const int Face = Tile - 2;
        QCOMPARE(YellowStretches(Picture, Qt::Horizontal), (QList<int>{Face, Face, Face, Face}));
        QCOMPARE(YellowStretches(Picture, Qt::Vertical), (QList<int>{Face, Face, Face, Face}));

        // Find the board from its first yellow pixel, then look at each face.
        const QList<QRect> Faces = TileFaces(Picture, Tile);
        int YellowTiles = 0;
        for (int Row = 0; Row < 4; ++Row)
            for (int Col = 0; Col < 4; ++Col) {
                const QRect FaceBox = Faces[Row * 4 + Col];
                int Yellow = 0, White = 0;
                for (int Y = FaceBox.top(); Y <= FaceBox.bottom(); ++Y)
                    for (int X0 = FaceBox.left(); X0 <= FaceBox.right(); ++X0) {
                        Yellow += IsYellow(Picture.pixel(X0, Y));
                        White += IsWhite(Picture.pixel(X0, Y));
                    }
                if (Row == 3 && Col == 3) {
                    QCOMPARE(White, Face * Face); // the free cell: white and empty
                } else {
                    QVERIFY2(Yellow > Face * Face / 2,
                             qPrintable(QString("tile %1 %2").arg(Row).arg(Col)));
                    ++YellowTiles;
                }
            }
        QCOMPARE(YellowTiles, 15);
    }
};

QTEST_GUILESS_MAIN(TestRealWindow)
#include "test_real_window.moc"
