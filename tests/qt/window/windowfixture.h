// What the window tests share: the real window, clicks as a player makes
// them, and a catcher for the message dialogs the game opens.
#pragma once

#include "boardfixture.h"
#include "boardonview.h"
#include "englishtexts.h"
#include "widgets/shape.h"
#include "widgets/statictext.h"
#include "window/kavelin.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// A shown main window, built the way the program builds it.
inline std::unique_ptr<TfKavelin> ShownWindow() {
    auto Window = std::make_unique<TfKavelin>();
    Window->show();
    if (!QTest::qWaitForWindowExposed(Window.get()))
        qWarning("the window was not exposed");
    return Window;
}

// A left click in the middle of a widget (or at Where inside it). It goes to
// the window at that place, as a player's click does, so whatever lies on
// top there takes it.
inline void Click(QWidget *Widget, QPoint Where = {}) {
    QWidget *Top = Widget->window();
    const QPoint Local = Where.isNull() ? Widget->rect().center() : Where;
    QTest::mouseClick(Top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      Widget->mapTo(Top, Local));
}

// Clicks the tile text of cell (Row, Col).
inline void ClickTile(TfKavelin &Window, int Row, int Col) { Click(Window.Texts[Row][Col]); }

// What a message dialog showed before it was closed.
struct SeenDialog {
    bool Opened = false;
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QStringList Buttons;
    bool OkIsDefault = false;
};

enum class CloseBy { Ok, Enter, Escape, CloseBox };

// Closes an open message dialog the way a player would. Returns false when
// the way asked for is not there (no OK button to click); the dialog is then
// shut with done(0) so that its event loop still returns.
inline bool CloseDialog(QMessageBox *Box, CloseBy How) {
    switch (How) {
    case CloseBy::Ok:
        if (QAbstractButton *Ok = Box->button(QMessageBox::Ok)) {
            Ok->click();
            return true;
        }
        Box->done(0);
        return false;
    case CloseBy::Enter:
        QTest::keyClick(Box, Qt::Key_Return);
        break;
    case CloseBy::Escape:
        QTest::keyClick(Box, Qt::Key_Escape);
        break;
    case CloseBy::CloseBox:
        Box->close();
        break;
    }
    return true;
}

// Runs Action, which is expected to open a modal message dialog; records the
// dialog and closes it the given way. Returns what was seen; Opened stays
// false when no dialog came.
inline SeenDialog CatchDialog(const std::function<void()> &Action, CloseBy How = CloseBy::Ok) {
    SeenDialog Seen;
    QTimer Poll;
    Poll.setInterval(0);
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!Box || !Box->isVisible())
            return;
        Poll.stop();
        Seen.Opened = true;
        Seen.Title = Box->windowTitle();
        Seen.Text = Box->text();
        Seen.Icon = Box->icon();
        for (QAbstractButton *Button : Box->buttons())
            Seen.Buttons << Button->text();
        Seen.OkIsDefault = Box->defaultButton() == Box->button(QMessageBox::Ok);
        // A dialog without OK shows in Seen.Buttons; CloseDialog has shut it.
        CloseDialog(Box, How);
    });
    Poll.start();
    Action();
    Poll.stop();
    return Seen;
}

// Checks a dialog has the game's one shape: information icon and a single
// OK button that is the default.
#define VERIFY_GAME_DIALOG(seen, title, text)                                                      \
    do {                                                                                           \
        QVERIFY2((seen).Opened, "no dialog opened");                                               \
        QCOMPARE((seen).Title, QString(title));                                                    \
        QCOMPARE((seen).Text, QString(text));                                                      \
        QCOMPARE((seen).Icon, QMessageBox::Information);                                           \
        QCOMPARE((seen).Buttons.size(), 1);                                                        \
        QVERIFY((seen).OkIsDefault);                                                               \
    } while (false)

// The board the tiles show, as the player sees it.
inline TBoard BoardShown(const TfKavelin &Window) { return BoardOnView(Window.Game.Texts); }

// The fill colour of every tile, row by row.
inline QList<QColor> TileColours(const TfKavelin &Window) {
    QList<QColor> Colours;
    for (const Shape *Tile : Window.Shapes.Cells)
        Colours << Tile->brushColor();
    return Colours;
}
