// Showing a solution: the dealt board comes back and the scramble is undone
// one step per tick, last step first.

#include "window/gamestate.h"
#include "window/kavelin.h"
#include "window/labeltexts.h"

#include <QTimer>

void TfKavelin::StartDemonstration() {
    Board = StartBoard;
    ShowBoard(Board, Shapes, Texts);
    laMove->setText(ActualMoveCaption());
    EmptyRow = BoardSize;
    EmptyCol = BoardSize;
    MoveCounter = static_cast<std::int32_t>(Moves.size()) - 1;
    tiShow->setInterval(ShowInterval);
    tiShow->start();
    btStart->setText(StateStop());
}

void TfKavelin::HaltDemonstration() {
    tiShow->stop();
    btStart->setText(StateShow());
}

void TfKavelin::tiShowTimer() {
    // A tick that comes after the timer was switched off has no step left
    // to undo, or belongs to no demonstration at all.
    if (!tiShow->isActive() || MoveCounter < 0)
        return;
    const TMoveStep Step = Moves[static_cast<std::size_t>(MoveCounter)];
    SlideTile(Board, Step.Row, Step.Col, EmptyRow, EmptyCol);
    ShowBoard(Board, Shapes, Texts);
    const auto Undone = static_cast<std::int32_t>(Moves.size()) - MoveCounter;
    laMove->setText(ActualMoveCaption(Undone));
    --MoveCounter;
    if (MoveCounter < 0) {
        tiShow->stop();
        btStart->setText(StateShow());
    }
}
