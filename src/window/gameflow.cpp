// Dealing a game and judging it: Game > New and the push button.

#include "widgets/messagedialog.h"
#include "window/gamestate.h"
#include "window/kavelin.h"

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
    laMoves->setText(QStringLiteral("Maximum moves: ") + QString::number(Moves.size()));
    laMove->setText(QStringLiteral("Actual move:"));
    btStart->setText(StateDone);
}

// The branch is chosen by the caption the click found; a caption written
// inside a branch never leads into another one.
void TfKavelin::btStartClick() {
    const QString Caption = btStart->text();
    if (Caption == StateStart) {
        mGameNew->trigger();
        btStart->setText(StateDone);
    } else if (Caption == StateDone) {
        CheckOrder();
        btStart->setText(StateShow);
    } else if (Caption == StateShow) {
        StartDemonstration();
    } else {
        HaltDemonstration();
    }
}

// Judges what the board shows, not what Board holds; returns once the
// player has closed the verdict.
void TfKavelin::CheckOrder() {
    const bool Correct = IsOrdered(BoardOnView(Texts));
    ShowMessage(this, QStringLiteral("Kavelin"),
                Correct
                    ? QStringLiteral("Congratulations! You have successfully ordered the numbers!")
                    : QStringLiteral("Sorry. But, this is not the correct number sequence!"));
}
