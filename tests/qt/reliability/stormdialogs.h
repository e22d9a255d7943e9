// The storm's hand on the game's message dialogs. They are modal and block in
// exec(), so they are found and closed from a zero-interval timer that runs
// inside the dialog's own event loop, as the fixture's CatchDialog does; but
// armed around every action, so that a dialog nobody expected is caught too
// instead of hanging the run.
#pragma once

#include "windowfixture.h"

#include <QPointer>
#include <QTimer>

class StormPointer;

// What the player does while the dialog is open, before closing it.
enum class WhileOpen {
    Nothing,
    // A tick of the demonstration's timer falls into the dialog.
    Tick,
    // A click on the main window, which the dialog blocks.
    ClickWindow,
};

struct DialogPlan {
    CloseBy How = CloseBy::Ok;
    WhileOpen Extra = WhileOpen::Nothing;
    QPoint Where;
};

struct DialogsSeen {
    int Count = 0;
    QString Title;
    QString Text;
    // It was still open long after it had been closed the planned way.
    bool Stuck = false;
};

class StormDialogs {
public:
    StormDialogs(TfKavelin &Window, StormPointer &Pointer);

    void Arm(const DialogPlan &Plan);
    DialogsSeen Disarm();

private:
    void Poll();

    TfKavelin &Window;
    StormPointer &Pointer;
    QTimer Timer;
    DialogPlan Plan;
    DialogsSeen Seen;
    QPointer<QMessageBox> Current;
    int PollsSinceClosed = 0;
};
