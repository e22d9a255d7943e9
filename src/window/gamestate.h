// The game's state is the caption of the push button and nothing else; these
// are the four captions it can carry, in the player's language. Each is the
// very message of the form's button text, so the caption the form writes and
// the caption the handlers compare with are one translation.
#pragma once

#include <QCoreApplication>
#include <QString>

// No game dealt yet in this run.
inline QString StateStart() {
    return QCoreApplication::translate("TfKavelin", "Start", "button: deals a new game");
}
// A game is being played: tiles slide.
inline QString StateDone() {
    return QCoreApplication::translate("TfKavelin", "Done",
                                       "button: the player has finished and asks for the verdict");
}
// Judged, or a demonstration has ended or been halted.
inline QString StateShow() {
    return QCoreApplication::translate("TfKavelin", "Show",
                                       "button, a verb: replays a solution step by step");
}
// A demonstration is running.
inline QString StateStop() {
    return QCoreApplication::translate("TfKavelin", "Stop", "button: halts the replay");
}
