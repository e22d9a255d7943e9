/*
 * Builds the names of cells and brings the tiles in line with a board. Rows and columns count from
 * 1, and a call rewrites every cell, so it need not know what the tiles showed before.
 */
#include "game/boardview.h"

#include "game/numbers.h"

std::string CellName(std::string_view Prefix, std::int32_t Row, std::int32_t Col) {
    std::string Name(Prefix);
    // Row 2 gives '2'; this makes a digit only for 0 to 9, so a row or column of 10 would break
    // the name.
    Name += static_cast<char>('0' + Row);
    Name += static_cast<char>('0' + Col);
    return Name;
}

void ShowBoard(const TBoard &Board, const TShapes &Shapes, const TTexts &Texts) {
    for (std::int32_t Row = 1; Row <= BoardSize; ++Row)
        for (std::int32_t Col = 1; Col <= BoardSize; ++Col) {
            const std::int32_t Value = Board[Row][Col];
            if (Value == EmptyCell) {
                Shapes[Row][Col]->SetBrushColor(clWhite);
                Texts[Row][Col]->SetCaption(std::u16string());
            } else {
                Shapes[Row][Col]->SetBrushColor(clYellow);
                Texts[Row][Col]->SetCaption(DecimalText(Value));
            }
        }
}
