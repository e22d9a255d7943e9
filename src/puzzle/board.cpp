/*
 * Lays out the ordered board, tests a board against that layout and tells whether a cell touches
 * the free one.
 */
#include "puzzle/board.h"

void InitBoard(TBoard &Board) {
    for (std::int32_t Row = 1; Row <= BoardSize; ++Row)
        for (std::int32_t Col = 1; Col <= BoardSize; ++Col)
            Board[Row][Col] = HomeValue(Row, Col);
    // The loop left 16 here, which is no tile.
    Board[BoardSize][BoardSize] = EmptyCell;
}

bool IsNeighbour(std::int32_t Row, std::int32_t Col, std::int32_t EmptyRow, std::int32_t EmptyCol) {
    const std::int32_t dRow = Row > EmptyRow ? Row - EmptyRow : EmptyRow - Row;
    const std::int32_t dCol = Col > EmptyCol ? Col - EmptyCol : EmptyCol - Col;
    // A diagonal gives 1 + 1 = 2 and the free cell itself 0, so both fail.
    return dRow + dCol == 1;
}

bool IsOrdered(const TBoard &Board) {
    bool Ordered = true;
    for (std::int32_t Row = 1; Row <= BoardSize; ++Row)
        for (std::int32_t Col = 1; Col <= BoardSize; ++Col)
            if (Board[Row][Col] != EmptyCell && Board[Row][Col] != HomeValue(Row, Col))
                Ordered = false;
    return Ordered;
}
