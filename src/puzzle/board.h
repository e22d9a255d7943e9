// The board of the puzzle: a 4 x 4 grid of tiles 1 to 15 and one free cell.
// Plain C++ with no dependencies beyond the standard library, so that tools
// outside the game can build it on its own.
#pragma once

#include <array>
#include <cstdint>

// Value of the cell that holds no tile.
inline constexpr std::int32_t EmptyCell = -1;

// Rows and columns are numbered 1 to 4 from the top left corner.
inline constexpr std::int32_t BoardSize = 4;

// Cells are read and written as Board[Row][Col], both counted from 1; the 16
// values are stored row by row.
struct TBoard {
    std::array<std::int32_t, BoardSize * BoardSize> Cells{};

    template <class Cell> class RowOf {
    public:
        constexpr explicit RowOf(Cell *first) : First(first) {}
        constexpr Cell &operator[](std::int32_t Col) const { return First[Col - 1]; }

    private:
        Cell *First;
    };

    constexpr RowOf<std::int32_t> operator[](std::int32_t Row) {
        return RowOf<std::int32_t>(Cells.data() + (Row - 1) * BoardSize);
    }
    constexpr RowOf<const std::int32_t> operator[](std::int32_t Row) const {
        return RowOf<const std::int32_t>(Cells.data() + (Row - 1) * BoardSize);
    }

    friend constexpr bool operator==(const TBoard &, const TBoard &) = default;
};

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
// has made sure the two cells are neighbours.
void SlideTile(TBoard &Board, std::int32_t Row, std::int32_t Col, std::int32_t &EmptyRow,
               std::int32_t &EmptyCol);

// True when every cell that holds a tile holds its home value. No tile is 16,
// so a board passes only with its free cell at (4, 4).
bool IsOrdered(const TBoard &Board);
