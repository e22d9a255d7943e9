/*
 * Copies the window's form state and visible widgets into a GameSnapshot, works out how the tiles
 * look for a given board, and names the first field in which two snapshots differ. The Text
 * overloads turn each type of field into words for that message. Cells are numbered alike in the
 * board, the texts and the shapes, so one index serves all three.
 */
#include "stormgame.h"

#include "widgets/shape.h"
#include "widgets/statictext.h"
#include "window/kavelin.h"

#include <QStringList>
#include <QTimer>

namespace {

// qRgb makes these opaque, as QColor::rgb() does, so they can be compared directly with the
// colours read from the brushes.
const QRgb Yellow = qRgb(255, 255, 0);
const QRgb White = qRgb(255, 255, 255);

QString Text(bool Value) { return Value ? QStringLiteral("true") : QStringLiteral("false"); }
QString Text(int Value) { return QString::number(Value); }
// The quotes keep an empty text visible in a message.
QString Text(const QString &Value) { return '"' + Value + '"'; }
QString Text(const TBoard &Value) { return Describe(Value); }

// A step to row 3, column 4 is written 34, so two steps may read "2 steps [34 33]".
QString Text(const TMoves &Value) {
    QStringList Steps;
    for (const TMoveStep &Step : Value)
        Steps << QStringLiteral("%1%2").arg(Step.Row).arg(Step.Col);
    return QStringLiteral("%1 steps [%2]").arg(Value.size()).arg(Steps.join(' '));
}

// The overloads for the items must be declared above this template, or its call to Text would not
// find them.
template <class T, std::size_t N> QString Text(const std::array<T, N> &Value) {
    QStringList Items;
    for (const T &Item : Value)
        Items << Text(Item);
    return '[' + Items.join(' ') + ']';
}

// Preferred to the template for the tile colours. A QRgb is an unsigned int, for which the bool
// and int overloads would be equally good matches. The mask drops the alpha byte, so yellow prints
// as ffff00.
QString Text(const std::array<QRgb, 16> &Value) {
    QStringList Items;
    for (const QRgb Item : Value)
        Items << QString::number(Item & 0xFFFFFF, 16);
    return '[' + Items.join(' ') + ']';
}

} // namespace

GameSnapshot SnapshotOf(const TfKavelin &Window) {
    GameSnapshot Snapshot;
    Snapshot.Caption = Window.btStart->text();
    Snapshot.TimerOn = Window.tiShow->isActive();
    Snapshot.TimerInterval = Window.tiShow->interval();
    Snapshot.GameLevel = Window.Game.GameLevel;
    Snapshot.SelectedLevel = Window.Game.SelectedLevel;
    Snapshot.ShowInterval = Window.Game.ShowInterval;
    Snapshot.EmptyRow = Window.Game.EmptyRow;
    Snapshot.EmptyCol = Window.Game.EmptyCol;
    Snapshot.MoveCounter = Window.Game.MoveCounter;
    Snapshot.Board = Window.Game.Board;
    Snapshot.StartBoard = Window.Game.StartBoard;
    Snapshot.Moves = Window.Game.Moves;
    Snapshot.MovesLabel = Window.laMoves->text();
    Snapshot.MoveLabel = Window.laMove->text();
    for (std::size_t Cell = 0; Cell < Snapshot.TileTexts.size(); ++Cell) {
        Snapshot.TileTexts[Cell] = Window.Texts.Cells[Cell]->text();
        Snapshot.TileColours[Cell] = Window.Shapes.Cells[Cell]->brushColor().rgb();
    }
    // The order matters: a mark's place in the array, counted from 1, is the level it stands for.
    // The interval marks below follow the same rule.
    Snapshot.LevelMarks = {Window.mOptionsLevel1->isChecked(), Window.mOptionsLevel2->isChecked(),
                           Window.mOptionsLevel3->isChecked()};
    Snapshot.IntervalMarks = {
        Window.mOptionsInterval1->isChecked(), Window.mOptionsInterval2->isChecked(),
        Window.mOptionsInterval3->isChecked(), Window.mOptionsInterval4->isChecked(),
        Window.mOptionsInterval5->isChecked()};
    return Snapshot;
}

// Changes the tile texts and colours alone; the other fields of Snapshot, its Board included, stay
// as they were.
void ShowOnTiles(const TBoard &Board, GameSnapshot &Snapshot) {
    for (std::size_t Cell = 0; Cell < Board.Cells.size(); ++Cell) {
        const std::int32_t Value = Board.Cells[Cell];
        Snapshot.TileTexts[Cell] = Value == EmptyCell ? QString() : QString::number(Value);
        Snapshot.TileColours[Cell] = Value == EmptyCell ? White : Yellow;
    }
}

QString FirstDifference(const GameSnapshot &Expected, const GameSnapshot &Actual) {
// The field's name serves both as the member and, through #name, as the text of the message.
// Passing both values to one arg call keeps a percent sign in the first from being taken as a
// place marker.
#define STORM_FIELD(name)                                                                          \
    if (!(Expected.name == Actual.name))                                                           \
        return QStringLiteral(#name " is %1, expected %2")                                         \
            .arg(Text(Actual.name), Text(Expected.name));
    // When several fields differ, the one listed first is reported. A new field of GameSnapshot
    // needs a line here and one in SnapshotOf, or a change to it goes unnoticed.
    STORM_FIELD(Caption)
    STORM_FIELD(TimerOn)
    STORM_FIELD(TimerInterval)
    STORM_FIELD(GameLevel)
    STORM_FIELD(SelectedLevel)
    STORM_FIELD(ShowInterval)
    STORM_FIELD(EmptyRow)
    STORM_FIELD(EmptyCol)
    STORM_FIELD(MoveCounter)
    STORM_FIELD(Board)
    STORM_FIELD(StartBoard)
    STORM_FIELD(Moves)
    STORM_FIELD(MovesLabel)
    STORM_FIELD(MoveLabel)
    STORM_FIELD(TileTexts)
    STORM_FIELD(TileColours)
    STORM_FIELD(LevelMarks)
    STORM_FIELD(IntervalMarks)
#undef STORM_FIELD
    return QString();
}
