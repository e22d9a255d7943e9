/*
 * Turns the storm's Action records into odds, words and real input. WeightsIn gives the
 * frequencies for the button's caption, from which the storm draws a Kind; Describe puts the drawn
 * action into words for the report, and Perform carries it out through the pointer, a key press, a
 * menu action or the timer's slot. The order of Kind ties them together, since it indexes both the
 * names and the weights.
 */
#include "stormactions.h"

#include "stormpointer.h"

#include "window/kavelin.h"

#include <QTest>

namespace {

// In the order of Kind. A missing name would still compile and leave a null pointer at the end.
const char *const KindNames[KindCount] = {
    "tile click",   "outline click", "client click", "drag",         "right click",
    "double click", "button click",  "button key",   "tick",         "Game > New",
    "level item",   "interval item", "Help > Help",  "Help > About", "solve"};

// How often each action comes, by the caption it meets. In "Done" the
// player mostly slides tiles; in "Stop" the ticks mostly win, so that many
// demonstrations run to their end while others are halted or dealt over.
struct Weights {
    const char *Caption;
    // Only the ratios count: the "Stop" row adds up to 97.5, so its 80 for ticks makes about 82
    // percent of the draws.
    double Of[KindCount];
};
// Solve has a weight only under "Done", the one state in which the storm expects clicks to slide
// tiles.
const Weights WeightsByState[] = {
    //            tile out clnt drag rght dbl  btn  key  tick new  lvl  int  help abt  solve
    {"Start", {10, 3, 3, 2, 1, 1, 20, 5, 5, 5, 3, 3, 1, 1, 0}},
    {"Done", {60, 6, 5, 4, 2, 3, 3, 1, 5, 1, 2, 2, 0.5, 0.5, 1.5}},
    {"Show", {10, 3, 3, 2, 1, 1, 25, 5, 15, 6, 3, 3, 1, 1, 0}},
    {"Stop", {5, 2, 2, 1, 1, 1, 1, 0.5, 80, 1, 1, 1, 0.5, 0.5, 0}},
};

} // namespace

const char *KindName(Kind What) { return KindNames[static_cast<int>(What)]; }

const double *WeightsIn(const QString &Caption) {
    for (const Weights &State : WeightsByState)
        if (Caption == QLatin1String(State.Caption))
            return State.Of;
    // The storm hands the result straight to a distribution, so each caption it asks for needs a
    // row above.
    return nullptr;
}

QString Describe(const Action &A) {
    static const char *const CloseNames[] = {"OK", "Enter", "Escape", "close box"};
    static const char *const ExtraNames[] = {"", ", a tick while open",
                                             ", a click on the window while open"};
    QString Text = QString::fromLatin1(KindName(A.What));
    switch (A.What) {
    case Kind::Drag:
        Text += QStringLiteral(" from (%1, %2) to (%3, %4)")
                    .arg(A.At.x())
                    .arg(A.At.y())
                    .arg(A.To.x())
                    .arg(A.To.y());
        break;
    case Kind::Level:
    case Kind::Interval:
        Text += QStringLiteral(" %1").arg(A.Item);
        break;
    case Kind::Tick:
    case Kind::GameNew:
    case Kind::ButtonKey:
    case Kind::Help:
    case Kind::About:
    case Kind::Solve:
        break;
    // What is left are clicks, which have just the one point.
    default:
        Text += QStringLiteral(" at (%1, %2)").arg(A.At.x()).arg(A.At.y());
        break;
    }
    if (A.Scripted)
        Text += QStringLiteral(" (planned)");
    Text += QStringLiteral("; a dialog would close by %1%2")
                .arg(QLatin1String(CloseNames[static_cast<int>(A.Dialog.How)]),
                     QLatin1String(ExtraNames[static_cast<int>(A.Dialog.Extra)]));
    return Text;
}

void Perform(TfKavelin &Window, StormPointer &Pointer, const Action &A) {
    switch (A.What) {
    case Kind::TileClick:
    case Kind::OutlineClick:
    case Kind::ClientClick:
    case Kind::ButtonClick:
        Pointer.Click(A.At);
        break;
    case Kind::RightClick:
        Pointer.Click(A.At, Qt::RightButton);
        break;
    case Kind::DoubleClick:
        Pointer.DoubleClick(A.At);
        break;
    case Kind::Drag:
        Pointer.Drag(A.At, A.To);
        break;
    case Kind::ButtonKey:
        QTest::keyClick(Window.btStart, Qt::Key_Space);
        break;
    case Kind::Tick:
        // Called directly because the test blocks the timer's signals; this way a tick also comes
        // while the timer is off.
        Window.Game.tiShowTimer();
        break;
    case Kind::GameNew:
        Window.mGameNew->trigger();
        break;
    case Kind::Level: {
        QAction *const Items[] = {Window.mOptionsLevel1, Window.mOptionsLevel2,
                                  Window.mOptionsLevel3};
        // Items count from 1, so an Item left at its default 0 would read before the array.
        Items[A.Item - 1]->trigger();
        break;
    }
    case Kind::Interval: {
        QAction *const Items[] = {Window.mOptionsInterval1, Window.mOptionsInterval2,
                                  Window.mOptionsInterval3, Window.mOptionsInterval4,
                                  Window.mOptionsInterval5};
        Items[A.Item - 1]->trigger();
        break;
    }
    case Kind::Help:
        Window.mHelpHelp->trigger();
        break;
    case Kind::About:
        Window.mHelpAbout->trigger();
        break;
    // The clicks were queued when the action was drawn and follow as actions of their own.
    case Kind::Solve:
        break;
    }
}
