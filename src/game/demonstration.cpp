// Showing a solution: the dealt board comes back and the scramble is undone
// one step per tick, last step first.

#include "game/gametexts.h"
#include "game/kavelingame.h"
#include "game/numbers.h"

void TKavelinGame::StartDemonstration() {
    Board = StartBoard;
    ShowBoard(Board, Shapes, Texts);
    laMove.SetCaption(Tr(ActualMoveCaption));
    EmptyRow = BoardSize;
    EmptyCol = BoardSize;
    MoveCounter = static_cast<std::int32_t>(Moves.size()) - 1;
    tiShow.SetInterval(ShowInterval);
    tiShow.SetEnabled(true);
    btStart.SetCaption(Tr(StateStop));
}

void TKavelinGame::HaltDemonstration() {
    tiShow.SetEnabled(false);
    btStart.SetCaption(Tr(StateShow));
}

void TKavelinGame::tiShowTimer() {
    // A tick that comes after the timer was switched off has no step left
    // to undo, or belongs to no demonstration at all.
    if (!tiShow.Enabled() || MoveCounter < 0)
        return;
    const TMoveStep Step = Moves[static_cast<std::size_t>(MoveCounter)];
    SlideTile(Board, Step.Row, Step.Col, EmptyRow, EmptyCol);
    ShowBoard(Board, Shapes, Texts);
    const auto Undone = static_cast<std::int32_t>(Moves.size()) - MoveCounter;
    laMove.SetCaption(WithNumber(Tr(ActualMoveCount), Undone));
    --MoveCounter;
    if (MoveCounter < 0) {
        tiShow.SetEnabled(false);
        btStart.SetCaption(Tr(StateShow));
    }
}
