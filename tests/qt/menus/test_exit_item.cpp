// Game > Exit closes the main window as its close box does, and with it the
// application's event loop ends, in every state of a game; so does the close
// box itself.

#include "menuwindow.h"

#include <QApplication>
#include <QCloseEvent>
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
        QTest::addColumn<bool>("ByCloseBox");
        for (const char *State : GameStates) {
            QTest::addRow("%s, Game > Exit", State) << State << false;
            QTest::addRow("%s, close box", State) << State << true;
        }
    }

    void exitEndsTheEventLoop() {
        QFETCH(QString, State);
        QFETCH(bool, ByCloseBox);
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
        if (ByCloseBox)
            // The window system's request to close, as the close box sends it:
            // a close event to the window on the screen, not to the widget.
            QTimer::singleShot(0, Window->windowHandle(), [&Window] {
                QCloseEvent Request;
                QCoreApplication::sendEvent(Window->windowHandle(), &Request);
            });
        else
            QTimer::singleShot(0, Window->mGameExit, &QAction::trigger);

        const int Status = QApplication::exec();
        const bool GuardFired = !Guard.isActive();
        Guard.stop();

        QVERIFY2(!GuardFired, "the event loop went on after the window was closed");
        QCOMPARE(Status, 0);
        QCOMPARE(Closes.Count, 1);
        QVERIFY(!Window->isVisible());
        QCOMPARE(LastClosed.size(), 1);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QTEST_MAIN(TestExitItem)
#include "test_exit_item.moc"
