// The program's entry: the application, the player's language, its icon,
// the one window, the event loop. Nothing is read at start-up but the
// translations, and nothing is saved at the end.

#include "app/language.h"
#include "window/kavelin.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

void SetApplicationIcon() {
    QIcon Icon;
    for (const int Size : {16, 24, 32, 48, 64})
        Icon.addPixmap(QPixmap(QStringLiteral(":/icons/kavelin-%1.png").arg(Size), "PNG"));
    QApplication::setWindowIcon(Icon);
}

// The icon belongs to the title bar and the task bar, not to the first
// picture of the board: decoding it waits until the window has been painted,
// and the window then takes it like every window of the application.
class IconAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override {
        if (Event->type() == QEvent::Paint) {
            Watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                SetApplicationIcon();
                deleteLater();
            });
        }
        return false;
    }
};

// Qt 6.4's Wayland client can hang while it takes down its connection to the
// compositor: the thread that reads the compositor's events waits for a read
// that never comes, and the application's destructor waits for that thread,
// so the process stays on after its window has gone. Nothing is left to save
// once the window is destroyed; on Wayland the program ends there, and the
// system closes the connection.
[[noreturn]] void EndWithoutDisconnecting(int Status) {
    std::fflush(nullptr);
    std::_Exit(Status);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication Application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.kavelin.Kavelin"));
    // Before the window, whose form takes its captions as it is built.
    InstallTranslations(Application);
    int Status = 0;
    {
        TfKavelin Window;
        Window.installEventFilter(new IconAfterFirstPaint(&Window));
        Window.show();
        Status = Application.exec();
    }
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        EndWithoutDisconnecting(Status);
    return Status;
}
