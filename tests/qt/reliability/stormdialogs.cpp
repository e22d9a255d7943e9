/*
 * Meets the dialogs that open during one action. Arm clears the record and starts the timer, Poll
 * then runs from the dialog's event loop, notes the box, does the planned extra and closes it, and
 * Disarm hands back what was seen once the action has returned.
 */
#include "stormdialogs.h"

#include "stormpointer.h"

#include <QApplication>

namespace {
// Polls of the dialog's event loop after it was told to close.
constexpr int PatiencePolls = 200;
} // namespace

StormDialogs::StormDialogs(TfKavelin &Window, StormPointer &Pointer)
    : Window(Window), Pointer(Pointer) {
    Timer.setInterval(0);
    QObject::connect(&Timer, &QTimer::timeout, [this] { Poll(); });
}

void StormDialogs::Arm(const DialogPlan &Plan) {
    this->Plan = Plan;
    Seen = DialogsSeen{};
    Timer.start();
}

DialogsSeen StormDialogs::Disarm() {
    Timer.stop();
    return Seen;
}

void StormDialogs::Poll() {
    auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!Box || !Box->isVisible())
        return;
    if (Box == Current) {
        // The 201st further poll of the same box forces it shut, so that exec() returns and the
        // run can report it.
        if (++PollsSinceClosed > PatiencePolls) {
            Seen.Stuck = true;
            Box->done(0);
        }
        return;
    }
    Current = Box;
    PollsSinceClosed = 0;
    ++Seen.Count;
    Seen.Title = Box->windowTitle();
    Seen.Text = Box->text();

    switch (Plan.Extra) {
    case WhileOpen::Nothing:
        break;
    case WhileOpen::Tick:
        Window.Game.tiShowTimer();
        break;
    case WhileOpen::ClickWindow:
        Pointer.Click(Plan.Where);
        break;
    }

    if (!CloseDialog(Box, Plan.How))
        Seen.Stuck = true;
}
