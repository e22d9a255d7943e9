// Dealing a game and judging it: Game > New and the push button.

#include "widgets/messagedialog.h"
#include "window/gamestate.h"
#include "window/kavelin.h"
#include "window/labeltexts.h"

#include <QTimer>

void TfKavelin::mGameNewClick() {
    tiShow->stop();
    GameLevel = SelectedLevel;
    ScrambleBoard(GameLevel, Board, Moves);
    StartBoard = Board;
    ShowBoard(StartBoard, Shapes, Texts);
    EmptyRow = BoardSize;
    EmptyCol = BoardSize;
    MoveCounter = 0;
    laMoves->setText(MaximumMovesCaption(static_cast<qsizetype>(Moves.size())));
    laMove->setText(ActualMoveCaption());
    btStart->setText(StateDone());
}

// The branch is chosen by the caption the click found; a caption written
// inside a branch never leads into another one.
void TfKavelin::btStartClick() {
    // The captions are compared as written in the player's language.
    const QString Caption = btStart->text();
    if (Caption == StateStart()) {
        mGameNew->trigger();
        btStart->setText(StateDone());
    } else if (Caption == StateDone()) {
        CheckOrder();
        btStart->setText(StateShow());
    } else if (Caption == StateShow()) {
        StartDemonstration();
    } else {
        HaltDemonstration();
    }
}

// Judges what the board shows, not what Board holds; returns once the
// player has closed the verdict.
void TfKavelin::CheckOrder() {
    const bool Correct = IsOrdered(BoardOnView(Texts));
    //: The verdict on a board in order.
    const QString Won = tr("Congratulations! You have successfully ordered the numbers!");
    //: The verdict on a board out of order; friendly, informal.
    const QString Lost = tr("Sorry. But, this is not the correct number sequence!");
    //: Title of the verdict's dialog: the game's name.
    ShowMessage(this, tr("Kavelin"), Correct ? Won : Lost);
}
