// Boards for the tests: written out as their sixteen values row by row, the
// ordered layout, and a form that reads well in a failure message.
#pragma once

#include "puzzle/board.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <initializer_list>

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
inline QString Describe(const TBoard &Board) {
    QStringList Rows;
    for (int Row = 1; Row <= BoardSize; ++Row) {
        QStringList Cells;
        for (int Col = 1; Col <= BoardSize; ++Col)
            Cells << (Board[Row][Col] == EmptyCell ? QStringLiteral("_")
                                                   : QString::number(Board[Row][Col]));
        Rows << Cells.join(' ');
    }
    return Rows.join(QStringLiteral(" / "));
}

Q_DECLARE_METATYPE(TBoard)
