// The player's moves: a click on a tile slides it into the free cell.

#include "window/gamestate.h"
#include "window/kavelin.h"
#include "window/labeltexts.h"

// Works on the references it is given, but reads the button and writes the label through fKavelin,
// so the window must exist when it is called.
void MoveTile(std::int32_t Row, std::int32_t Col, std::int32_t &EmptyRow, std::int32_t &EmptyCol,
              std::int32_t &MoveCounter, TBoard &Board, const TShapes &Shapes,
              const TTexts &Texts) {
    // The start button's caption doubles as the game state: under any other caption a click
    // changes nothing.
    if (fKavelin->btStart->text() != StateDone())
        return;
    if (!IsNeighbour(Row, Col, EmptyRow, EmptyCol))
        return;
    // The slide comes before ShowBoard so that the tiles are drawn from the new layout, and the
    // count rises before the label is written, so the first move reads 1.
    SlideTile(Board, Row, Col, EmptyRow, EmptyCol);
    ShowBoard(Board, Shapes, Texts);
    ++MoveCounter;
    fKavelin->laMove->setText(ActualMoveCaption(MoveCounter));
}

void TfKavelin::TileClick(std::int32_t Row, std::int32_t Col) {
    MoveTile(Row, Col, EmptyRow, EmptyCol, MoveCounter, Board, Shapes, Texts);
}

// Row and column count from 1 and match the digits in the handler's name.
void TfKavelin::stGrid11Click() { TileClick(1, 1); }
void TfKavelin::stGrid12Click() { TileClick(1, 2); }
void TfKavelin::stGrid13Click() { TileClick(1, 3); }
void TfKavelin::stGrid14Click() { TileClick(1, 4); }
void TfKavelin::stGrid21Click() { TileClick(2, 1); }
void TfKavelin::stGrid22Click() { TileClick(2, 2); }
void TfKavelin::stGrid23Click() { TileClick(2, 3); }
void TfKavelin::stGrid24Click() { TileClick(2, 4); }
void TfKavelin::stGrid31Click() { TileClick(3, 1); }
void TfKavelin::stGrid32Click() { TileClick(3, 2); }
void TfKavelin::stGrid33Click() { TileClick(3, 3); }
void TfKavelin::stGrid34Click() { TileClick(3, 4); }
void TfKavelin::stGrid41Click() { TileClick(4, 1); }
void TfKavelin::stGrid42Click() { TileClick(4, 2); }
void TfKavelin::stGrid43Click() { TileClick(4, 3); }
void TfKavelin::stGrid44Click() { TileClick(4, 4); }
