// Dealing a game and judging it: Game > New and the push button.

#include "game/gametexts.h"
#include "game/kavelingame.h"
#include "game/numbers.h"

void TKavelinGame::mGameNewClick() {
    if (Blocked())
        return;
    tiShow.SetEnabled(false);
    GameLevel = SelectedLevel;
    ScrambleBoard(GameLevel, Board, Moves);
    StartBoard = Board;
    ShowOnTiles(StartBoard);
    EmptyRow = BoardSize;
    EmptyCol = BoardSize;
    MoveCounter = 0;
    laMoves.SetCaption(
        WithNumber(Tr(MaximumMovesCaption), static_cast<std::int64_t>(Moves.size())));
    laMove.SetCaption(Tr(ActualMoveCaption));
    SetState(TGameState::Done);
}

// The branch is chosen by the state the click found; a state entered inside
// a branch never leads into another one. Done moves on to Show once the
// player has closed the verdict.
void TKavelinGame::btStartClick() {
    if (Blocked())
        return;
    switch (State) {
    case TGameState::Start:
        mGameNew.Click();
        SetState(TGameState::Done);
        break;
    case TGameState::Done:
        CheckOrder();
        break;
    case TGameState::Show:
        StartDemonstration();
        break;
    case TGameState::Stop:
        HaltDemonstration();
        break;
    }
}

// Judges the numbers the tiles show, not what Board holds.
void TKavelinGame::CheckOrder() {
    const bool Correct = IsOrdered(OnView);
    ShowMessage(VerdictTitle, Tr(Correct ? VerdictWon : VerdictLost), &TKavelinGame::VerdictClosed);
}

void TKavelinGame::VerdictClosed() { SetState(TGameState::Show); }
