// The floor that Qt itself sets for start-up time and memory: a main window with
// a menu bar and one label, and nothing that a game adds on top. Whatever system
// work the game chooses at start-up, it does too: the game's title-bar hints (no
// maximise box) and a client area of the game's size at every DPI (the form's
// design size, pixels at 120 pixels per inch, scaled to the screen's logical DPI
// as the game scales its form), so that both windows have as many pixels to
// paint, and both paint their first picture as they are shown. The input method
// and the device pixel ratio are Qt's for both alike. Left out are only the
// game's controls, its texts and its form.

#include "form/designscale.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char *argv[]) {
    QApplication App(argc, argv);
    QMainWindow Window;
    Window.setWindowTitle(QStringLiteral("Bare window"));
    Window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    QAction *Exit =
        Window.menuBar()->addMenu(QStringLiteral("Game"))->addAction(QStringLiteral("Exit"));
    QObject::connect(Exit, &QAction::triggered, &Window, &QWidget::close);
    auto *Label = new QLabel(QStringLiteral("A bare Qt window"));
    const QScreen *Screen = QGuiApplication::primaryScreen();
    const TDesignScale Scale(Screen ? Screen->logicalDotsPerInch() : 96.0);
    Label->setFixedSize(Scale(KavelinForm.ClientWidth), Scale(KavelinForm.ClientHeight));
    Window.setCentralWidget(Label);
    Window.show();
    return App.exec();
}
