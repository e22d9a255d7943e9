// The floor that Qt itself sets for start-up time and memory: a main window with
// a menu bar and one label, and nothing that a game adds on top. Its client area
// is the game's at every DPI: the form's design size, pixels at 120 pixels per
// inch, scaled to the screen's logical DPI as the game scales its form, so that
// both windows have as many pixels to paint.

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
