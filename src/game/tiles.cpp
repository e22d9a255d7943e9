// The player's moves: a click on a tile slides it into the free cell.

#include "game/gametexts.h"
#include "game/kavelingame.h"
#include "game/numbers.h"

// The player's click on the tile at (Row, Col): slides it into the free cell
// if a game is being played and the two share a side.
void TKavelinGame::MoveTile(std::int32_t Row, std::int32_t Col) {
    if (State != TGameState::Done)
        return;
    if (!IsNeighbour(Row, Col, EmptyRow, EmptyCol))
        return;
    SlideTile(Board, Row, Col, EmptyRow, EmptyCol);
    ShowOnTiles(Board);
    ++MoveCounter;
    laMove.SetCaption(WithNumber(Tr(ActualMoveCount), MoveCounter));
}

void TKavelinGame::TileClick(std::int32_t Row, std::int32_t Col) {
    if (!Blocked())
        MoveTile(Row, Col);
}

void TKavelinGame::stGrid11Click() { TileClick(1, 1); }
void TKavelinGame::stGrid12Click() { TileClick(1, 2); }
void TKavelinGame::stGrid13Click() { TileClick(1, 3); }
void TKavelinGame::stGrid14Click() { TileClick(1, 4); }
void TKavelinGame::stGrid21Click() { TileClick(2, 1); }
void TKavelinGame::stGrid22Click() { TileClick(2, 2); }
void TKavelinGame::stGrid23Click() { TileClick(2, 3); }
void TKavelinGame::stGrid24Click() { TileClick(2, 4); }
void TKavelinGame::stGrid31Click() { TileClick(3, 1); }
void TKavelinGame::stGrid32Click() { TileClick(3, 2); }
void TKavelinGame::stGrid33Click() { TileClick(3, 3); }
void TKavelinGame::stGrid34Click() { TileClick(3, 4); }
void TKavelinGame::stGrid41Click() { TileClick(4, 1); }
void TKavelinGame::stGrid42Click() { TileClick(4, 2); }
void TKavelinGame::stGrid43Click() { TileClick(4, 3); }
void TKavelinGame::stGrid44Click() { TileClick(4, 4); }
