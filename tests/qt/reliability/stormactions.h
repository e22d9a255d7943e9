// The storm's repertoire: what a player can do to the window, how often in
// each state of the game, and how each action is carried out.
#pragma once

#include "stormdialogs.h"

#include <QPoint>
#include <QString>

class StormPointer;
class TfKavelin;

enum class Kind {
    TileClick,    // left click inside a tile's text box
    OutlineClick, // on the frame that a tile's shape shows around its text
    ClientClick,  // anywhere in the window below the menu bar but the button
    Drag,         // pressed at one spot of the board, released at another
    RightClick,   // right button inside a tile's text box
    DoubleClick,  // inside a tile's text box
    ButtonClick,
    ButtonKey, // the space bar on the button, which holds the focus
    Tick,
    GameNew,
    Level,
    Interval,
    Help,
    About,
    Solve, // plans the clicks that order the board, then clicks "Done"
};
constexpr int KindCount = static_cast<int>(Kind::Solve) + 1;

struct Action {
    Kind What = Kind::Tick;
    // In the window's coordinates: where the pointer acts, and where a drag
    // lets go.
    QPoint At;
    QPoint To;
    // The level (1 to 3) or interval (1 to 5) item.
    int Item = 0;
    // How a dialog that the action opens is met.
    DialogPlan Dialog;
    // One click of a planned solution rather than a random one.
    bool Scripted = false;
};

const char *KindName(Kind What);
QString Describe(const Action &A);

// The relative frequencies of the KindCount kinds of action in the state
// that Caption names, or nothing for a caption the game never shows.
const double *WeightsIn(const QString &Caption);

// Clicks, keys, ticks and menu commands, each the way the player gives it;
// Kind::Solve only plans and does nothing itself.
void Perform(TfKavelin &Window, StormPointer &Pointer, const Action &A);
