// The board on the window: sixteen tiles, each a shape that gives the colour
// and a static text on top of it that gives the number and takes the clicks.
#pragma once

#include "game/form.h"
#include "puzzle/board.h"

#include <string>

using TShapes = TGrid<IShape *>;
using TTexts = TGrid<IStaticText *>;

// The name the form gives the control of cell (Row, Col): "shGrid23".
std::string CellName(std::string_view Prefix, std::int32_t Row, std::int32_t Col);

// Paints every cell of Board: the free cell white and blank, any other value
// as its number on yellow, the colour before the caption.
void ShowBoard(const TBoard &Board, const TShapes &Shapes, const TTexts &Texts);
