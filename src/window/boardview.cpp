/*
 * Turns a board into tile colours and captions, and reads a board back from the captions alone, so
 * the colours play no part in the reading. Rows and columns both count from 1 to BoardSize. A
 * board that was shown reads back with the same values.
 */
#include "window/boardview.h"

#include "widgets/shape.h"
#include "widgets/statictext.h"

namespace {
const QColor TileColour(255, 255, 0);
const QColor FreeCellColour(255, 255, 255);
} // namespace

void ShowBoard(const TBoard &Board, const TShapes &Shapes, const TTexts &Texts) {
    for (std::int32_t Row = 1; Row <= BoardSize; ++Row)
        for (std::int32_t Col = 1; Col <= BoardSize; ++Col) {
            const std::int32_t Value = Board[Row][Col];
            if (Value == EmptyCell) {
                Shapes[Row][Col]->setBrushColor(FreeCellColour);
                Texts[Row][Col]->setText(QString());
            } else {
                Shapes[Row][Col]->setBrushColor(TileColour);
                Texts[Row][Col]->setText(QString::number(Value));
            }
        }
}

TBoard BoardOnView(const TTexts &Texts) {
    TBoard Board;
    for (std::int32_t Row = 1; Row <= BoardSize; ++Row)
        for (std::int32_t Col = 1; Col <= BoardSize; ++Col) {
            // "12" reads as 12. A blank caption has to be caught before toInt, which would make it
            // 0 instead of EmptyCell.
            const QString Caption = Texts[Row][Col]->text();
            // Tiles show nothing but decimal numbers; anything else reads as 0,
            // which belongs to no cell.
            Board[Row][Col] = Caption.isEmpty() ? EmptyCell : Caption.toInt();
        }
    return Board;
}
