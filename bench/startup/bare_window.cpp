// The floor that Qt itself sets for start-up time and memory: a main window with
// a menu bar and one label, and nothing that a game adds on top.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char *argv[]) {
    QApplication App(argc, argv);
    QMainWindow Window;
    Window.setWindowTitle(QStringLiteral("Bare window"));
    QAction *Exit =
        Window.menuBar()->addMenu(QStringLiteral("Game"))->addAction(QStringLiteral("Exit"));
    QObject::connect(Exit, &QAction::triggered, &Window, &QWidget::close);
    Window.setCentralWidget(new QLabel(QStringLiteral("A bare Qt window")));
    Window.show();
    return App.exec();
}
