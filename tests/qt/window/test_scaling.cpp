// The form at the screen's scale. Run once per device pixel ratio, which
// QT_SCALE_FACTOR sets and KAVELIN_EXPECT_DPR names.

#include "windowfixture.h"

#include <QImage>

namespace {

double ExpectedRatio() { return qEnvironmentVariable("KAVELIN_EXPECT_DPR", "1").toDouble(); }

bool IsYellow(QRgb Pixel) {
    return qRed(Pixel) == 255 && qGreen(Pixel) == 255 && qBlue(Pixel) == 0;
}
bool IsBlack(QRgb Pixel) { return qRed(Pixel) == 0 && qGreen(Pixel) == 0 && qBlue(Pixel) == 0; }

// Lengths of the runs of pixels along a line that IsKind accepts.
QList<int> Runs(const QImage &Picture, QPoint From, QPoint Step, int Count, bool (*IsKind)(QRgb)) {
    QList<int> Lengths;
    int Run = 0;
    for (QPoint At = From; Count-- > 0; At += Step) {
        if (IsKind(Picture.pixel(At))) {
            ++Run;
        } else if (Run > 0) {
            Lengths << Run;
            Run = 0;
        }
    }
    if (Run > 0)
        Lengths << Run;
    return Lengths;
}

} // namespace

class TestScaling : public QObject {
    Q_OBJECT
private slots:
    void tilesAndFontsFollowTheScreen() {
        const double Ratio = ExpectedRatio();
        auto Window = ShownWindow();
        QCOMPARE(Window->devicePixelRatioF(), Ratio);
        // A tile is 100 design units: 80 pixels at 96 PPI, 100 at 120, 120 at 144.
        const int TilePixels = qRound(80 * Ratio);
        for (const Shape *Tile : Window->Shapes.Cells) {
            QCOMPARE(qRound(Tile->width() * Ratio), TilePixels);
            QCOMPARE(qRound(Tile->height() * Ratio), TilePixels);
        }
        // Character heights in screen pixels, from their design heights 67,
        // 23 and 18 at 120 PPI: the same factor as the tiles.
        const double ScreenPerDesign = 0.8 * Ratio;
        auto ScreenHeight = [&](const QWidget *Widget) {
            return Widget->font().pixelSize() * Ratio;
        };
        QVERIFY(qAbs(ScreenHeight(Window->stGrid11) - 67 * ScreenPerDesign) <= Ratio / 2 + 1e-9);
        QVERIFY(qAbs(ScreenHeight(Window->StaticText1) - 23 * ScreenPerDesign) <= Ratio / 2 + 1e-9);
        QVERIFY(qAbs(ScreenHeight(Window->laMoves) - 18 * ScreenPerDesign) <= Ratio / 2 + 1e-9);
        QVERIFY(qAbs(ScreenHeight(Window->btStart) - 18 * ScreenPerDesign) <= Ratio / 2 + 1e-9);
        QVERIFY(Window->stGrid11->font().bold());
        QVERIFY(Window->StaticText1->font().bold());
        QVERIFY(!Window->laMoves->font().bold());
        // The client area below the menu bar is 427 x 568 design units.
        const QSize Client = Window->centralWidget()->size() * Ratio;
        QVERIFY(qAbs(Client.width() - 427 * ScreenPerDesign) <= Ratio);
        QVERIFY(qAbs(Client.height() - 568 * ScreenPerDesign) <= Ratio);
    }

    // What reaches the screen: each tile's yellow face framed by one pixel
    // of black, the faces of neighbours two black pixels apart.
    void tilesOnThePicture() {
        const double Ratio = ExpectedRatio();
        auto Window = ShownWindow();
        const QImage Picture = Window->centralWidget()->grab().toImage();
        QCOMPARE(Picture.devicePixelRatio(), Ratio);
        const int Face = qRound(80 * Ratio) - 2;
        for (int Row = 1; Row <= 4; ++Row) {
            const QRect Tile = Window->Shapes[Row][1]->geometry();
            const QPoint Across(qRound(Tile.left() * Ratio),
                                qRound((Tile.top() + Tile.height() / 2.0) * Ratio));
            const int Span = qRound(4 * Tile.width() * Ratio);
            // Through the middle of the row, left of any digit.
            const QList<int> Yellow = Runs(Picture, Across + QPoint(0, 0), {1, 0}, Span, IsYellow);
            QVERIFY2(!Yellow.isEmpty(), "no yellow in the row");
            QCOMPARE(Runs(Picture, Across, {1, 0}, Span, IsBlack).first(), 1);
        }
        // Down the left edge of the first column, clear of the digits.
        const QRect First = Window->Shapes[1][1]->geometry();
        const QPoint Down(qRound((First.left() + 3) * Ratio), qRound(First.top() * Ratio));
        const QList<int> Faces =
            Runs(Picture, Down, {0, 1}, qRound(4 * First.height() * Ratio), IsYellow);
        QCOMPARE(Faces, (QList<int>{Face, Face, Face, Face}));
        const QList<int> Lines =
            Runs(Picture, Down, {0, 1}, qRound(4 * First.height() * Ratio), IsBlack);
        QCOMPARE(Lines, (QList<int>{1, 2, 2, 2, 1}));
    }
};

QTEST_MAIN(TestScaling)
#include "test_scaling.moc"
