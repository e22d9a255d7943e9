// The program's entry: the application, its icon, the one window, the event
// loop. Nothing is read at start-up and nothing is saved at the end.

#include "window/kavelin.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[]) {
    QApplication Application(argc, argv);
#ifdef KAVELIN_HAS_ICON
    // The sizes are loaded only when the window system asks for them.
    QIcon Icon;
    for (const int Size : {16, 24, 32, 48, 64})
        Icon.addFile(QStringLiteral(":/icons/kavelin-%1.png").arg(Size), QSize(Size, Size));
    Application.setWindowIcon(Icon);
#endif
    TfKavelin Window;
    Window.show();
    return Application.exec();
}
