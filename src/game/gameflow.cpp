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
    ShowBoard(StartBoard, Shapes, Texts);
    EmptyRow = BoardSize;
    EmptyCol = BoardSize;
    MoveCounter = 0;
    laMoves.SetCaption(
        WithNumber(Tr(MaximumMovesCaption), static_cast<std::int64_t>(Moves.size())));
    laMove.SetCaption(Tr(ActualMoveCaption));
    btStart.SetCaption(Tr(StateDone));
}

// The branch is chosen by the caption the click found; a caption written
// inside a branch never leads into another one. The captions are compared
// as written in the player's language.
void TKavelinGame::btStartClick() {
    if (Blocked())
        return;
    if (CaptionIs(StateStart)) {
        mGameNew.Click();
        btStart.SetCaption(Tr(StateDone));
    } else if (CaptionIs(StateDone)) {
        CheckOrder();
        btStart.SetCaption(Tr(StateShow));
    } else if (CaptionIs(StateShow)) {
        StartDemonstration();
    } else {
        HaltDemonstration();
    }
}

// Judges what the board shows, not what Board holds; returns once the
// player has closed the verdict.
void TKavelinGame::CheckOrder() {
    const bool Correct = IsOrdered(BoardOnView(Texts));
    ShowMessage(VerdictTitle, Tr(Correct ? VerdictWon : VerdictLost));
}
