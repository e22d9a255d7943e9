// The two labels that size themselves to their captions stay whole inside the
// client area: a caption that would pass the board's right edge grows to the
// left instead, and the two never overlap.

#include "widgets/designscale.h"

#include "windowfixture.h"
#include <QFontInfo>

namespace {

// Design units to pixels, as the form is scaled.
int Pixels(const QWidget &Window, int Units) { return DesignScale(Window.screen())(Units); }

} // namespace

class TestLabels : public QObject {
    Q_OBJECT
private slots:
    void longCaptionsStayInsideTheBoardsWidth_data() {
        QTest::addColumn<QString>("MaximumMoves");
        QTest::addColumn<QStringList>("ActualMoves");
        QTest::newRow("start-up") << QString(EnglishText::MaximumMoves)
                                  << QStringList{EnglishText::ActualMove};
        QTest::newRow("one digit") << QString(EnglishText::MaximumMovesCount).arg(10)
                                   << QStringList{QString(EnglishText::ActualMoveCount).arg(7)};
        QTest::newRow("two digits") << QString(EnglishText::MaximumMovesCount).arg(20)
                                    << QStringList{QString(EnglishText::ActualMoveCount).arg(12)};
        QTest::newRow("three digits")
            << QString(EnglishText::MaximumMovesCount).arg(80)
            << QStringList{QString(EnglishText::ActualMoveCount).arg(123)};
        QTest::newRow("six digits")
            << QString(EnglishText::MaximumMovesCount).arg(80)
            << QStringList{QString(EnglishText::ActualMoveCount).arg(99999),
                           QString(EnglishText::ActualMoveCount).arg(999999)};
        QTest::newRow("back home after a long count")
            << QString(EnglishText::MaximumMovesCount).arg(80)
            << QStringList{QString(EnglishText::ActualMoveCount).arg(999999),
                           EnglishText::ActualMove};
        QTest::newRow("new deal after a long count")
            << QString(EnglishText::MaximumMovesCount).arg(17)
            << QStringList{QString(EnglishText::ActualMoveCount).arg(999999),
                           QString(EnglishText::ActualMoveCount).arg(1)};
    }
    void longCaptionsStayInsideTheBoardsWidth() {
        QFETCH(QString, MaximumMoves);
        QFETCH(QStringList, ActualMoves);
        auto Window = ShownWindow();
        // The font configuration of the run makes this face the default one.
        QCOMPARE(QFontInfo(Window->laMove->font()).family(),
                 qEnvironmentVariable("KAVELIN_TEST_FACE"));
        const int Home = Window->laMove->x();
        QCOMPARE(Home, Pixels(*Window, 286));
        QCOMPARE(Window->laMoves->x(), Pixels(*Window, 15));
        const int Edge = Pixels(*Window, 415);

        Window->laMoves->setText(MaximumMoves);
        for (const QString &Caption : ActualMoves)
            Window->laMove->setText(Caption);

        for (const AutoSizeLabel *Label : {Window->laMoves, Window->laMove}) {
            const QRect Box = Label->geometry();
            QVERIFY2(Box.width() >= Label->fontMetrics().horizontalAdvance(Label->text()),
                     qPrintable(Label->text()));
            QCOMPARE(Box.size(), Label->sizeHint());
            QVERIFY2(Box.x() + Box.width() <= Edge, qPrintable(Label->text()));
            QVERIFY(Window->centralWidget()->rect().contains(Box));
        }
        QCOMPARE(Window->laMoves->x(), Pixels(*Window, 15));
        const QRect Move = Window->laMove->geometry();
        // Where it fits, the caption starts at its design place; otherwise it
        // ends at the edge.
        if (Home + Move.width() <= Edge)
            QCOMPARE(Move.x(), Home);
        else
            QCOMPARE(Move.x() + Move.width(), Edge);
        QVERIFY2(Window->laMoves->geometry().right() < Move.left(),
                 qPrintable(Window->laMoves->text() + " | " + Window->laMove->text()));
    }
};

QTEST_MAIN(TestLabels)
#include "test_labels.moc"
