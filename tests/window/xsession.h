// A private X server for tests that run the real program as players do:
// Xvfb on a display it picks itself, with a chosen Xft.dpi.
#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include <functional>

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

    // The window's picture as the X server holds it.
    QImage Grab(const QString &Window) const {
        return QImage::fromData(Run(QStringLiteral("import"), {"-window", Window, "png:-"}), "PNG");
    }

    // The window's picture once Wanted accepts it, or the last one taken
    // after about ten seconds.
    QImage GrabWhen(const QString &Window,
                    const std::function<bool(const QImage &)> &Wanted) const {
        QImage Picture;
        for (int Try = 0; Try < 100; ++Try) {
            Picture = Grab(Window);
            if (!Picture.isNull() && Wanted(Picture))
                break;
            QTest::qWait(100);
        }
        return Picture;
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

private:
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
};

// The real program (KAVELIN_BINARY) on a display, and its main window once it
// has appeared, by its title in the language the environment asks for;
// killed at the end of the scope.
class RunningGame {
public:
    RunningGame(const XSession &X, const QProcessEnvironment &Environment,
                const QString &Title = QStringLiteral("Kavelin!")) {
        Process.setProcessEnvironment(Environment);
        Process.start(qEnvironmentVariable("KAVELIN_BINARY"), {});
        if (Process.waitForStarted())
            Window = X.WaitForWindow(Title);
    }
    ~RunningGame() {
        Process.kill();
        Process.waitForFinished(5000);
    }

    QProcess Process;
    QString Window;
};
