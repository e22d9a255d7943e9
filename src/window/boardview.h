// The board on the window: sixteen tiles, each a shape that gives the colour
// and a static text on top of it that gives the number and takes the clicks.
#pragma once

#include "puzzle/board.h"

class Shape;
class StaticText;

using TShapes = TGrid<Shape *>;
using TTexts = TGrid<StaticText *>;

// Paints every cell of Board: the free cell white and blank, any other value
// as its number on yellow.
void ShowBoard(const TBoard &Board, const TShapes &Shapes, const TTexts &Texts);

// Reads the board back from what the tiles show: a blank tile is the free
// cell, any other caption its number.
TBoard BoardOnView(const TTexts &Texts);
