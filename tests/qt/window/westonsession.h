// A Wayland compositor for tests that run the real program natively on
// Wayland: Weston as a client of a private Xvfb, so that the X server's
// pointer reaches the program as Wayland pointer events and the compositor's
// X window holds the picture of its output.
//
// Weston's X11 backend takes the X pointer's place as its own only when the X
// pointer enters the compositor's window; from then on it moves its pointer by
// the difference between one X motion and the next. An X pointer that is
// already inside when the session starts (Xvfb puts it in the middle of the
// screen) leaves the compositor's pointer wherever it began, and every warp
// after that lands off by as much. So each pointing here leaves the window
// first and comes back in at the target.
#pragma once

#include "xsession.h"

#include <QFileInfo>
#include <QTemporaryDir>

class WestonSession {
public:
    // An output of Size logical pixels at Scale device pixels each.
    WestonSession(int Scale, QSize Size)
        : X(96, Size * Scale + Margin), Outside(Corner(Size * Scale + Margin)),
          Socket(QStringLiteral("kavelin-test")) {
        if (!X.IsReady() || !Runtime.isValid() || !Config.isValid())
            return;
        // The runtime directory must be private to its user.
        QFile::setPermissions(Runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment Env = X.Environment();
        Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime.path());
        // No user's weston.ini: the defaults of the desktop shell.
        Env.insert(QStringLiteral("XDG_CONFIG_HOME"), Config.path());
        Compositor.setProcessEnvironment(Env);
        Compositor.setProcessChannelMode(QProcess::MergedChannels);
        Compositor.start(QStringLiteral("weston"),
                         {"--backend=x11-backend.so", "--use-pixman", "--socket=" + Socket,
                          QStringLiteral("--width=%1").arg(Size.width()),
                          QStringLiteral("--height=%1").arg(Size.height()),
                          QStringLiteral("--scale=%1").arg(Scale),
                          // No screen lock while the test waits.
                          "--idle-time=0"});
        if (!Compositor.waitForStarted())
            return;
        Output = X.WaitForWindowOfClass(QStringLiteral("Weston Compositor"));
        for (int Try = 0; Try < 100 && !QFileInfo::exists(Runtime.filePath(Socket)); ++Try)
            QTest::qWait(100);
        Ready = !Output.isEmpty() && QFileInfo::exists(Runtime.filePath(Socket));
    }

    ~WestonSession() {
        // The picture of the output needs the compositor.
        X.KeepScreenIfFailed();
        if (QTest::currentTestFailed() && Ready)
            qInfo().noquote() << "the compositor printed:\n" + Log();
        Compositor.terminate();
        if (!Compositor.waitForFinished(5000))
            Compositor.kill();
    }

    bool IsReady() const { return Ready; }
    // What the compositor has printed since the last call.
    QString Log() { return QString::fromLocal8Bit(Compositor.readAll()); }

    // Puts the compositor's pointer at a place of its output, whatever came
    // before: the X pointer leaves the compositor's window for the screen's
    // margin beside it and enters it again a pixel beside the place, which
    // sets the compositor's pointer there; the last pixel is a motion, as a
    // player's pointer arrives, which menus follow and a mere entry does not
    // show them.
    bool Point(QPoint At) {
        LastTarget = At;
        const QPoint Beside = At + QPoint(At.x() > 0 ? -1 : 1, 0);
        return !X.Run(QStringLiteral("xdotool"),
                      {"mousemove", QString::number(Outside.x()), QString::number(Outside.y()),
                       "mousemove", "--window", Output, QString::number(Beside.x()),
                       QString::number(Beside.y()), "mousemove", "--window", Output,
                       QString::number(At.x()), QString::number(At.y()), "getmouselocation"})
                    .isEmpty();
    }

    // Where the compositor draws its pointer, beside where the test last put
    // it, for a failure's report. The pointer is found as what changes in the
    // output's picture when the X pointer moves by a few pixels within the
    // window, which the compositor follows by the same amount from wherever
    // its pointer is.
    QString PointerReport() const {
        const QString Meant = QStringLiteral("the test last put the pointer at (%1, %2)")
                                  .arg(LastTarget.x())
                                  .arg(LastTarget.y());
        for (const int Step : {4, -4}) {
            const QImage Before = X.Grab(Output);
            if (!Nudge(Step))
                break;
            // A few pictures, whatever time the test has left.
            QRect Moved;
            for (int Try = 0; Try < 20 && !Moved.isValid(); ++Try) {
                QTest::qWait(100);
                Moved = ChangedBox(Before, X.Grab(Output));
            }
            Nudge(-Step);
            if (Moved.isValid())
                return QStringLiteral("the compositor drew its pointer in (%1, %2) to (%3, %4) "
                                      "of its output; %5")
                    .arg(Moved.left())
                    .arg(Moved.top())
                    .arg(Moved.right())
                    .arg(Moved.bottom())
                    .arg(Meant);
        }
        return QStringLiteral("the compositor's pointer could not be found: nothing in the "
                              "output moved with the X pointer; ") +
               Meant;
    }

    // The environment of a Qt program on this compositor, and on no X server.
    QProcessEnvironment Environment() const {
        QProcessEnvironment Env = X.Environment();
        Env.remove(QStringLiteral("DISPLAY"));
        Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        Env.insert(QStringLiteral("WAYLAND_DISPLAY"), Socket);
        Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime.path());
        return Env;
    }

    XSession X;
    // The compositor's window on the X server: its whole output.
    QString Output;

private:
    // The X screen is larger than the output, which the compositor's window
    // shows from the screen's top left corner: the margin lies outside it.
    static inline const QSize Margin{40, 40};

    // The screen's bottom right pixel.
    static QPoint Corner(QSize Screen) { return {Screen.width() - 1, Screen.height() - 1}; }

    bool Nudge(int Step) const {
        return !X.Run(QStringLiteral("xdotool"), {"mousemove_relative", "--", QString::number(Step),
                                                  QString::number(Step), "getmouselocation"})
                    .isEmpty();
    }

    static QRect ChangedBox(const QImage &Before, const QImage &After) {
        QRect Box;
        if (Before.size() != After.size())
            return Box;
        for (int Y = 0; Y < Before.height(); ++Y)
            for (int X = 0; X < Before.width(); ++X)
                if (Before.pixel(X, Y) != After.pixel(X, Y))
                    Box |= QRect(X, Y, 1, 1);
        return Box;
    }

    QPoint Outside;
    QPoint LastTarget{-1, -1};
    QString Socket;
    QTemporaryDir Runtime;
    QTemporaryDir Config;
    QProcess Compositor;
    bool Ready = false;
};

// The real program natively on the compositor; the game's window is a
// Wayland surface, which the X server knows only as part of Output.
class WaylandGame : public RunningGame {
public:
    explicit WaylandGame(const WestonSession &Weston)
        : RunningGame(Weston.X, Weston.Environment(), {}), Weston(Weston) {}
    // A failure's picture first, while the game still shows, and then where
    // the compositor's pointer was: a click that missed is named by it.
    ~WaylandGame() {
        if (!QTest::currentTestFailed())
            return;
        Weston.X.KeepScreenIfFailed();
        qInfo().noquote() << Weston.PointerReport();
    }

private:
    const WestonSession &Weston;
};
