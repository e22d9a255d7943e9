// The program's entry: the application, the player's language, its icon,
// the one window, the event loop. Nothing is read at start-up but the
// translations, and nothing is saved at the end.

#include "app/language.h"
#include "window/kavelin.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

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

} // namespace

int main(int argc, char *argv[]) {
    QApplication Application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.kavelin.Kavelin"));
    // Before the window, whose form takes its captions as it is built.
    InstallTranslations(Application);
    TfKavelin Window;
    Window.installEventFilter(new IconAfterFirstPaint(&Window));
    Window.show();
    return Application.exec();
}
