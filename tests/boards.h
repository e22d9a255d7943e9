// Boards for the tests in plain C++: written out as their sixteen values row
// by row, the ordered layout, and a form that reads well in a failure message.
#pragma once

#include "puzzle/board.h"

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>

inline TBoard BoardOf(std::initializer_list<std::int32_t> Values) {
    TBoard Board;
    std::copy(Values.begin(), Values.end(), Board.Cells.begin());
    return Board;
}

inline TBoard OrderedLayout() {
    TBoard Board;
    InitBoard(Board);
    return Board;
}

// Row by row, "_" for the free cell: "5 1 2 4 / 9 6 3 7 / ...".
inline std::string BoardText(const TBoard &Board) {
    std::string Text;
    for (int Row = 1; Row <= BoardSize; ++Row) {
        if (Row > 1)
            Text += " / ";
        for (int Col = 1; Col <= BoardSize; ++Col) {
            if (Col > 1)
                Text += ' ';
            Text +=
                Board[Row][Col] == EmptyCell ? std::string("_") : std::to_string(Board[Row][Col]);
        }
    }
    return Text;
}

// How GoogleTest shows a board that differs.
inline void PrintTo(const TBoard &Board, std::ostream *Out) { *Out << BoardText(Board); }
