// A Wayland compositor for tests that run the real program natively on
// Wayland: Weston as a client of a private Xvfb, so that the X server's
// pointer reaches the program as Wayland pointer events and the compositor's
// X window holds the picture of its output.
#pragma once

#include "xsession.h"

#include <QFileInfo>
#include <QTemporaryDir>

class WestonSession {
public:
    // An output of Size logical pixels at Scale device pixels each.
    WestonSession(int Scale, QSize Size)
        : X(96, Size * Scale + QSize(40, 40)), Socket(QStringLiteral("kavelin-test")) {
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
        : RunningGame(Weston.X, Weston.Environment(), {}) {}
};
