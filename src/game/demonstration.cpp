// Showing a solution: the dealt board comes back and the scramble is undone
// one step per tick, last step first.

#include "game/gametexts.h"
#include "game/kavelingame.h"
#include "game/numbers.h"

void TKavelinGame::StartDemonstration() {
    Board = StartBoard;
    ShowOnTiles(Board);
    laMove.SetCaption(Tr(ActualMoveCaption));
    EmptyRow = BoardSize;
    EmptyCol = BoardSize;
    MoveCounter = static_cast<std::int32_t>(Moves.size()) - 1;
    tiShow.SetInterval(ShowInterval);
    tiShow.SetEnabled(true);
    SetState(TGameState::Stop);
}

void TKavelinGame::HaltDemonstration() {
    tiShow.SetEnabled(false);
    SetState(TGameState::Show);
}

void TKavelinGame::tiShowTimer() {
    // The timer runs only in Stop, and Stop always has a step left to undo:
    // a tick that comes after the timer was switched off finds another state.
    if (State != TGameState::Stop)
        return;
    const TMoveStep Step = Moves[static_cast<std::size_t>(MoveCounter)];
    SlideTile(Board, Step.Row, Step.Col, EmptyRow, EmptyCol);
    ShowOnTiles(Board);
    const auto Undone = static_cast<std::int32_t>(Moves.size()) - MoveCounter;
    laMove.SetCaption(WithNumber(Tr(ActualMoveCount), Undone));
    --MoveCounter;
    if (MoveCounter < 0) {
        tiShow.SetEnabled(false);
        SetState(TGameState::Show);
    }
}
