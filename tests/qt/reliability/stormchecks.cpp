/*
 * Checks a snapshot of the window after an action. What the widgets show is repacked into the form
 * that StormFault takes along with the game; only if that finds nothing, and no game has been
 * dealt yet, are the tiles and the moves label held against the starting picture.
 */
#include "stormchecks.h"

#include "englishtexts.h"
#include "storminvariants.h"

#include "widgets/utf16.h"
#include "window/kavelin.h"

namespace {

// A colour as the game writes it, 0x00BBGGRR.
TColor GameColour(QRgb Colour) {
    // Red goes into the lowest byte: red 255, green 128, blue 0 becomes 0x000080FF.
    return static_cast<TColor>(qRed(Colour)) | static_cast<TColor>(qGreen(Colour)) << 8 |
           static_cast<TColor>(qBlue(Colour)) << 16;
}

TFormShows ShownBy(const GameSnapshot &Game) {
    TFormShows Shown;
    Shown.LevelMarks = Game.LevelMarks;
    Shown.IntervalMarks = Game.IntervalMarks;
    Shown.MovesLabel = ToUtf16(Game.MovesLabel);
    for (std::size_t Cell = 0; Cell < Game.TileColours.size(); ++Cell)
        Shown.TileColours.Cells[Cell] = GameColour(Game.TileColours[Cell]);
    return Shown;
}

} // namespace

QString Invariants(const TfKavelin &Window, const GameSnapshot &Game, bool Dealt) {
    if (const std::string Fault = StormFault(Window.Game, ShownBy(Game), Dealt); !Fault.empty())
        return QString::fromStdString(Fault);
    if (Dealt)
        return QString();
    // Before the first deal the window shows what its form starts with.
    GameSnapshot Shown = Game;
    // Drawn on a copy, so that Game keeps what the widgets really showed.
    ShowOnTiles(OrderedLayout(), Shown);
    if (Shown.TileTexts != Game.TileTexts || Shown.TileColours != Game.TileColours)
        return QStringLiteral("before the first deal the tiles leave the ordered layout");
    if (Game.MovesLabel != QString(EnglishText::MaximumMoves))
        return QStringLiteral("before the first deal laMoves reads \"%1\"").arg(Game.MovesLabel);
    return QString();
}
