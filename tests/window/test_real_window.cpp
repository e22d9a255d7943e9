// The real program on an X server, looked at as a player sees it.

#include "xsession.h"

#include <QRegularExpression>

namespace {

bool IsYellow(QRgb Pixel) {
    return qRed(Pixel) == 255 && qGreen(Pixel) == 255 && qBlue(Pixel) == 0;
}
bool IsWhite(QRgb Pixel) { return (Pixel & 0xFFFFFF) == 0xFFFFFF; }

// Lengths of the stretches of lines (rows or columns) that hold yellow. The
// outlines between tiles hold none, the digits never fill a whole line.
QList<int> YellowStretches(const QImage &Picture, Qt::Orientation Lines) {
    const int Count = Lines == Qt::Horizontal ? Picture.height() : Picture.width();
    const int Length = Lines == Qt::Horizontal ? Picture.width() : Picture.height();
    QList<int> Stretches;
    int Run = 0;
    for (int Line = 0; Line <= Count; ++Line) {
        bool Yellow = false;
        for (int At = 0; Line < Count && At < Length && !Yellow; ++At)
            Yellow = IsYellow(Lines == Qt::Horizontal ? Picture.pixel(At, Line)
                                                      : Picture.pixel(Line, At));
        if (Yellow) {
            ++Run;
        } else if (Run > 0) {
            Stretches << Run;
            Run = 0;
        }
    }
    return Stretches;
}

// Waits until the picture of the window shows yellow, i.e. it has been painted.
QImage PaintedPicture(const XSession &X, const QString &Window) {
    QImage Picture;
    for (int Try = 0; Try < 100; ++Try) {
        Picture = X.Grab(Window);
        if (!Picture.isNull() && !YellowStretches(Picture, Qt::Horizontal).isEmpty())
            break;
        QTest::qWait(100);
    }
    return Picture;
}

} // namespace

class TestRealWindow : public QObject {
    Q_OBJECT
private slots:
    void theBoardAtTheServersResolution() {
        const int Dpi = qEnvironmentVariableIntValue("KAVELIN_TEST_DPI");
        XSession X(Dpi);
        QVERIFY2(X.IsReady(), "no X server");
        QProcess Game;
        Game.setProcessEnvironment(X.Environment());
        Game.start(qEnvironmentVariable("KAVELIN_BINARY"), {});
        QVERIFY(Game.waitForStarted());
        const QString Window = X.WaitForWindow(QStringLiteral("Kavelin!"));
        QVERIFY2(!Window.isEmpty(), "the window did not appear");
        const QImage Picture = PaintedPicture(X, Window);
        QVERIFY(!Picture.isNull());
        if (qEnvironmentVariableIsSet("KAVELIN_SCREENSHOT"))
            Picture.save(qEnvironmentVariable("KAVELIN_SCREENSHOT"));

        // 100 design units at 120 PPI: 80 pixels at 96, 100 at 120, 120 at 144.
        const int Tile = qRound(Dpi * 100 / 120.0);
        const int Face = Tile - 2;
        QCOMPARE(YellowStretches(Picture, Qt::Horizontal), (QList<int>{Face, Face, Face, Face}));
        QCOMPARE(YellowStretches(Picture, Qt::Vertical), (QList<int>{Face, Face, Face, Face}));

        // Find the board from its first yellow pixel, then look at each face.
        QPoint Corner(-1, -1);
        for (int Y = 0; Y < Picture.height() && Corner.x() < 0; ++Y)
            for (int X0 = 0; X0 < Picture.width(); ++X0)
                if (IsYellow(Picture.pixel(X0, Y))) {
                    Corner = {X0, Y};
                    break;
                }
        int YellowTiles = 0;
        for (int Row = 0; Row < 4; ++Row)
            for (int Col = 0; Col < 4; ++Col) {
                const QRect FaceBox(Corner + QPoint(Col * Tile, Row * Tile), QSize(Face, Face));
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
        Game.kill();
        Game.waitForFinished(5000);
    }
};

QTEST_GUILESS_MAIN(TestRealWindow)
#include "test_real_window.moc"
