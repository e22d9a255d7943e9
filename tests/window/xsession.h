// A private X server for tests that run the real program as players do:
// Xvfb on a display it picks itself, with a chosen Xft.dpi.
#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

class XSession {
public:
    explicit XSession(int Dpi = 96) {
        Server.setProgram(QStringLiteral("Xvfb"));
        // -displayfd: the server picks a free display and names it on stdout.
        Server.setArguments(
            {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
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
    QString WaitForWindow(const QString &Title) const {
        const QByteArray Ids =
            Run(QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--name",
                                            "^" + QRegularExpression::escape(Title) + "$"});
        return QString::fromLatin1(Ids).split('\n', Qt::SkipEmptyParts).value(0);
    }

    // The window's picture as the X server holds it.
    QImage Grab(const QString &Window) const {
        return QImage::fromData(Run(QStringLiteral("import"), {"-window", Window, "png:-"}), "PNG");
    }

private:
    QProcess Server;
    QString Display;
    bool Ready = false;
};
