// The board of the puzzle: a 4 x 4 grid of tiles 1 to 15 and one free cell.
// Plain C++ with no dependencies beyond the standard library, so that tools
// outside the game can build it on its own.
#pragma once

#include "puzzle/grid.h"

#include <cstdint>

// Value of the cell that holds no tile.
inline constexpr std::int32_t EmptyCell = -1;

// The board: the values 1 to 15 are tiles, EmptyCell is the free cell.
using TBoard = TGrid<std::int32_t>;

// The value that belongs in cell (Row, Col) of the ordered layout.
constexpr std::int32_t HomeValue(std::int32_t Row, std::int32_t Col) {
    return (Row - 1) * BoardSize + Col;
}

// Writes the ordered layout: every cell its home value, the free cell at (4, 4).
void InitBoard(TBoard &Board);

// True when (Row, Col) shares a side with the free cell at (EmptyRow, EmptyCol).
bool IsNeighbour(std::int32_t Row, std::int32_t Col, std::int32_t EmptyRow, std::int32_t EmptyCol);

// Slides the tile at (Row, Col) into the free cell and moves the free cell's
// position there. Every move of the game goes through here: the player's
// click, each scramble step and each step of the demonstration. The caller
// has made sure the two cells are neighbours. Inline, because the scramble
// takes this step millions of times a second.
constexpr void SlideTile(TBoard &Board, std::int32_t Row, std::int32_t Col, std::int32_t &EmptyRow,
                         std::int32_t &EmptyCol) {
    Board[EmptyRow][EmptyCol] = Board[Row][Col];
    Board[Row][Col] = EmptyCell;
    EmptyRow = Row;
    EmptyCol = Col;
}

// True when every cell that holds a tile holds its home value. No tile is 16,
// so a board passes only with its free cell at (4, 4).
bool IsOrdered(const TBoard &Board);
