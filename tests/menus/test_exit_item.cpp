// Game > Exit closes the main window as its close box does, and with it the
// application's event loop ends, in every state of a game.

#include "menuwindow.h"

#include <QApplication>
#include <QSignalSpy>

namespace {

// Counts the close events the window receives: a window that is merely
// hidden gets none.
class CloseCounter : public QObject {
public:
    int Count = 0;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override {
        if (Event->type() == QEvent::Close)
            ++Count;
        return QObject::eventFilter(Watched, Event);
    }
};

// What QApplication::exec() returns when only the guard ended it.
constexpr int StillRunning = 99;

} // namespace

class TestExitItem : public QObject {
    Q_OBJECT
private slots:
    void exitEndsTheEventLoop_data() {
        QTest::addColumn<QString>("State");
        for (const char *State : GameStates)
            QTest::newRow(State) << State;
    }

    void exitEndsTheEventLoop() {
        QFETCH(QString, State);
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());

        auto Window = ShownWindow();
        BringInto(*Window, State);
        QCOMPARE(Window->btStart->text(), State);

        CloseCounter Closes;
        Window->installEventFilter(&Closes);
        QSignalSpy LastClosed(qApp, &QGuiApplication::lastWindowClosed);
        // Only there so that a failing test ends; it asserts no duration.
        QTimer Guard;
        Guard.setSingleShot(true);
        connect(&Guard, &QTimer::timeout, [] { QCoreApplication::exit(StillRunning); });
        Guard.start(30000);
        QTimer::singleShot(0, Window->mGameExit, &QAction::trigger);

        const int Status = QApplication::exec();
        const bool GuardFired = !Guard.isActive();
        Guard.stop();

        QVERIFY2(!GuardFired, "the event loop went on after Game > Exit");
        QCOMPARE(Status, 0);
        QCOMPARE(Closes.Count, 1);
        QVERIFY(!Window->isVisible());
        QCOMPARE(LastClosed.size(), 1);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QTEST_MAIN(TestExitItem)
#include "test_exit_item.moc"
