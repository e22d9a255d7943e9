// A private X server for tests that run the real program as players do:
// Xvfb on a display it picks itself, with a chosen Xft.dpi. A test function
// that fails keeps a picture of the whole screen as it was when the test gave
// up, in the working directory (under ctest the test's build folder), and
// names the file; the game it ran says what the program printed.
#pragma once

#include "englishtexts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>

class XSession {
public:
    explicit XSession(int Dpi = 96, QSize Screen = {1280, 1024}) {
        Server.setProgram(QStringLiteral("Xvfb"));
        // -displayfd: the server picks a free display and names it on stdout.
        Server.setArguments({"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
                             QStringLiteral("%1x%2x24").arg(Screen.width()).arg(Screen.height())});
        Server.start();
        if (!Server.waitForReadyRead(20000))
            return;
        const QByteArray Number = Server.readLine().trimmed();
        if (Number.isEmpty())
            return;
        Display = ":" + QString::fromLatin1(Number);
        QProcess Resources;
        Resources.setProcessEnvironment(Environment());
        Resources.start(QStringLiteral("xrdb"), {"-nocpp", "-merge"});
        Resources.write(QStringLiteral("Xft.dpi:\t%1\n").arg(Dpi).toLatin1());
        Resources.closeWriteChannel();
        Ready = Resources.waitForFinished(10000) && Resources.exitCode() == 0;
    }

    ~XSession() {
        KeepScreenIfFailed();
        Server.terminate();
        if (!Server.waitForFinished(5000))
            Server.kill();
    }

    bool IsReady() const { return Ready; }

    // The environment of a program on this display, on the xcb platform.
    QProcessEnvironment Environment() const {
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert(QStringLiteral("DISPLAY"), Display);
        Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        Env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        return Env;
    }

    // Runs a tool on this display and returns its output; empty on failure.
    QByteArray Run(const QString &Program, const QStringList &Arguments,
                   int TimeoutMs = 20000) const {
        QProcess Tool;
        Tool.setProcessEnvironment(Environment());
        Tool.start(Program, Arguments);
        if (!Tool.waitForFinished(TimeoutMs) || Tool.exitCode() != 0) {
            Tool.kill();
            Tool.waitForFinished(1000);
            return {};
        }
        return Tool.readAllStandardOutput();
    }

    // Waits for a visible window with exactly this title; returns its id.
    QString WaitForWindow(const QString &Title) const { return WaitFor("--name", Title); }
    // Likewise for a window of this class, for windows with no title of
    // their own.
    QString WaitForWindowOfClass(const QString &Class) const { return WaitFor("--class", Class); }

    // The window's picture as the X server shows it, the part of it that
    // lies on the screen; null when the window is gone. Read straight from
    // the server: a picture through a tool and a file format takes a busy
    // machine seconds, and a wait made of pictures as long.
    QImage Grab(const QString &Window) const {
        const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> Connection(
            xcb_connect(Display.toLatin1().constData(), nullptr), xcb_disconnect);
        if (xcb_connection_has_error(Connection.get()))
            return {};
        xcb_connection_t *C = Connection.get();
        const xcb_screen_t *Screen = xcb_setup_roots_iterator(xcb_get_setup(C)).data;
        bool IsId = false;
        const xcb_window_t Id =
            Window == QLatin1String("root") ? Screen->root : Window.toUInt(&IsId, 0);
        if (Window != QLatin1String("root") && !IsId)
            return {};
        const auto Reply = [](auto *Answer) {
            return std::unique_ptr<std::remove_pointer_t<decltype(Answer)>, decltype(&std::free)>(
                Answer, std::free);
        };
        const auto Geometry = Reply(xcb_get_geometry_reply(C, xcb_get_geometry(C, Id), nullptr));
        const auto Place = Reply(xcb_translate_coordinates_reply(
            C, xcb_translate_coordinates(C, Id, Screen->root, 0, 0), nullptr));
        if (!Geometry || !Place)
            return {};
        const QRect Shown = QRect(Place->dst_x, Place->dst_y, Geometry->width, Geometry->height) &
                            QRect(0, 0, Screen->width_in_pixels, Screen->height_in_pixels);
        if (Shown.isEmpty())
            return {};
        const auto Pixels = Reply(
            xcb_get_image_reply(C,
                                xcb_get_image(C, XCB_IMAGE_FORMAT_Z_PIXMAP, Screen->root, Shown.x(),
                                              Shown.y(), Shown.width(), Shown.height(), ~0u),
                                nullptr));
        // The server's 24-bit screen holds a pixel in 32 bits, blue first.
        if (!Pixels || Pixels->depth != 24 ||
            xcb_get_image_data_length(Pixels.get()) < Shown.width() * Shown.height() * 4)
            return {};
        QImage Picture(xcb_get_image_data(Pixels.get()), Shown.width(), Shown.height(),
                       xcb_get_image_data_length(Pixels.get()) / Shown.height(),
                       QImage::Format_RGB32);
        Picture = Picture.copy();
        // Opaque, as every picture of a screen is; the server leaves the top
        // byte unset.
        for (int Y = 0; Y < Picture.height(); ++Y) {
            auto *Line = reinterpret_cast<QRgb *>(Picture.scanLine(Y));
            for (int X = 0; X < Picture.width(); ++X)
                Line[X] |= 0xff000000u;
        }
        return Picture;
    }

    // The window's picture once Wanted accepts it, or the last one taken
    // after a minute, or once the test has run out of time. An idle machine
    // answers within a second; a busy one has taken the program and the
    // compositor over ten seconds to draw what a pointer set off, so a wait
    // that needs longer says how long it took.
    QImage GrabWhen(const QString &Window,
                    const std::function<bool(const QImage &)> &Wanted) const {
        QImage Picture;
        QElapsedTimer Waited;
        Waited.start();
        while (!Waited.hasExpired(60000) && !GiveUp.hasExpired()) {
            Picture = Grab(Window);
            if (!Picture.isNull() && Wanted(Picture)) {
                if (Waited.hasExpired(10000))
                    qInfo().noquote() << QStringLiteral("the picture waited for came after %1 s")
                                             .arg(Waited.elapsed() / 1000.0, 0, 'f', 1);
                return Picture;
            }
            QTest::qWait(100);
        }
        qInfo().noquote() << (GiveUp.hasExpired()
                                  ? QStringLiteral("the test ran out of time while it waited")
                                  : QStringLiteral("waited a minute in vain"));
        return Picture;
    }

    // Likewise, once the window has stopped changing too: Wanted accepts
    // the picture and the one taken next is the same. What a click sets off
    // can take some pictures to be drawn whole.
    QImage GrabWhenSettled(const QString &Window,
                           const std::function<bool(const QImage &)> &Wanted) const {
        QImage Last;
        return GrabWhen(Window, [&](const QImage &Shown) {
            const bool Still = Shown == Last;
            Last = Shown;
            return Still && Wanted(Shown);
        });
    }

    // Moves the pointer to a place inside the window, without a click.
    bool Point(const QString &Window, QPoint At) const {
        return !Run(QStringLiteral("xdotool"),
                    {"mousemove", "--window", Window, QString::number(At.x()),
                     QString::number(At.y()), "getmouselocation"})
                    .isEmpty();
    }

    // A left click at a place inside the window, as a player makes it.
    bool Click(const QString &Window, QPoint At) const {
        return !Run(QStringLiteral("xdotool"),
                    {"mousemove", "--window", Window, QString::number(At.x()),
                     QString::number(At.y()), "click", "1", "getmouselocation"})
                    .isEmpty();
    }

    // A left click where the pointer is, as a player presses once the
    // pointer has reached its place.
    bool ClickHere() const {
        return !Run(QStringLiteral("xdotool"), {"click", "1", "getmouselocation"}).isEmpty();
    }

    // Once the current test function has failed: the screen's picture, kept
    // once, however many parts of the test ask for it.
    void KeepScreenIfFailed() const {
        if (!QTest::currentTestFailed() || Kept || !Ready)
            return;
        Kept = true;
        QString Name = QStringLiteral("%1-%2").arg(QCoreApplication::applicationName(),
                                                   QTest::currentTestFunction());
        if (QTest::currentDataTag())
            Name += '-' + QString::fromUtf8(QTest::currentDataTag());
        Name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
        // A rare failure keeps its picture beside those of the runs before.
        const QString Path = QDir::current().absoluteFilePath(
            QStringLiteral("%1-%2.png").arg(Name).arg(QCoreApplication::applicationPid()));
        const QByteArray Picture = Run(QStringLiteral("import"), {"-window", "root", "png:-"});
        QFile File(Path);
        if (Picture.isEmpty() || !File.open(QIODevice::WriteOnly) || File.write(Picture) < 0)
            qInfo().noquote() << "no picture of the screen could be kept";
        else
            qInfo().noquote() << "the screen when the test gave up:" << Path;
    }

private:
    // KAVELIN_TEST_GIVE_UP_AFTER gives the test that many seconds from its
    // start; from then on every wait ends at once, so that a test that would
    // wait past ctest's limit still fails on its own, with its picture and
    // the program's output, instead of being killed with nothing to show.
    static inline const QDeadlineTimer GiveUp =
        qEnvironmentVariableIsSet("KAVELIN_TEST_GIVE_UP_AFTER")
            ? QDeadlineTimer(qEnvironmentVariableIntValue("KAVELIN_TEST_GIVE_UP_AFTER") * 1000)
            : QDeadlineTimer(QDeadlineTimer::Forever);

    QString WaitFor(const QString &Field, const QString &Value) const {
        const QByteArray Ids = Run(QStringLiteral("xdotool"),
                                   {"search", "--sync", "--onlyvisible", Field, Pattern(Value)});
        return QString::fromLatin1(Ids).split('\n', Qt::SkipEmptyParts).value(0);
    }

    // A pattern for xdotool's regular expressions, which take bytes: the
    // ASCII characters as they are, each run of others (a translated title's
    // "¡" or "！") as any bytes.
    static QString Pattern(const QString &Value) {
        QString Pattern = QStringLiteral("^");
        for (const QChar Char : Value) {
            if (Char.unicode() >= 0x80) {
                if (!Pattern.endsWith(QLatin1String(".*")))
                    Pattern += QLatin1String(".*");
            } else {
                Pattern += QRegularExpression::escape(Char);
            }
        }
        return Pattern + QLatin1Char('$');
    }

    QProcess Server;
    QString Display;
    bool Ready = false;
    mutable bool Kept = false;
};

// The real program (KAVELIN_BINARY) on a display, and its main window once it
// has appeared, by its title in the language the environment asks for;
// killed at the end of the scope. When the test function has failed by then,
// what the program printed goes to the test's output and the screen's picture
// is kept, both before the program goes.
class RunningGame {
public:
    // With an empty Title, for a program whose window the X server does not
    // hold.
    RunningGame(const XSession &X, const QProcessEnvironment &Environment,
                const QString &Title = QString(EnglishText::Title))
        : Screen(X) {
        Process.setProcessEnvironment(Environment);
        Process.setProcessChannelMode(QProcess::MergedChannels);
        Process.start(qEnvironmentVariable("KAVELIN_BINARY"), {});
        if (Process.waitForStarted() && !Title.isEmpty())
            Window = X.WaitForWindow(Title);
    }
    ~RunningGame() {
        if (QTest::currentTestFailed()) {
            const QByteArray Rest = Said();
            qInfo().noquote() << (Rest.isEmpty() ? QStringLiteral("the program printed nothing")
                                                 : "the program printed:\n" + Rest);
            Screen.KeepScreenIfFailed();
            if (Process.state() == QProcess::Running)
                qInfo().noquote() << "the program's threads:\n" + Threads();
        }
        Process.kill();
        Process.waitForFinished(5000);
    }

    // All the program has printed so far, on either channel.
    QByteArray Said() {
        Output += Process.readAll();
        return Output;
    }

    // Where each thread of the running program stands, when gdb is there to
    // tell: what a program that does not end is waiting for.
    QByteArray Threads() const {
        QProcess Debugger;
        Debugger.setProcessChannelMode(QProcess::MergedChannels);
        Debugger.start(QStringLiteral("gdb"), {"-batch", "-p", QString::number(Process.processId()),
                                               "-ex", "thread apply all bt"});
        if (!Debugger.waitForFinished(60000)) {
            Debugger.kill();
            Debugger.waitForFinished(1000);
        }
        const QByteArray Said = Debugger.readAll();
        return Said.isEmpty() ? QByteArrayLiteral("(no debugger)") : Said;
    }

    // Tests may wait on it, but read what it prints through Said().
    QProcess Process;
    QString Window;

private:
    const XSession &Screen;
    QByteArray Output;
};
