// What the two labels above the board say once a game has been dealt. The
// form carries their first captions; these are the same messages, so that a
// translation holds for both.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>

// The length of the dealt scramble, which is also the length of the solution
// that the demonstration replays.
inline QString MaximumMovesCaption(qsizetype Steps) {
    //: %1 is the number of scramble steps of the dealt game (10 to 80).
    return QCoreApplication::translate("TfKavelin", "Maximum moves: %1").arg(Steps);
}

// Before the first move of a game, and at the start of a demonstration.
inline QString ActualMoveCaption() {
    return QCoreApplication::translate("TfKavelin", "Actual move:");
}

// The player's move count, or the number of steps a demonstration has undone.
inline QString ActualMoveCaption(std::int32_t Count) {
    //: %1 is the count of moves so far, up to six digits.
    return QCoreApplication::translate("TfKavelin", "Actual move: %1").arg(Count);
}
