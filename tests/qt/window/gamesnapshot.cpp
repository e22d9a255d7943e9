/*
 * Captures what a window holds and shows, builds the tile looks a board should give, and puts the
 * first mismatch between two snapshots into words. SnapshotOf reads the live widgets, ShowOnTiles
 * fills in the expected tiles, and FirstDifference compares the two, using the Text overloads to
 * print both values.
 */
#include "gamesnapshot.h"

#include "widgets/shape.h"
#include "widgets/statictext.h"
#include "window/kavelin.h"

#include <QStringList>
#include <QTimer>

namespace {

const QRgb Yellow = qRgb(255, 255, 0);
const QRgb White = qRgb(255, 255, 255);

QString Text(bool Value) { return Value ? QStringLiteral("true") : QStringLiteral("false"); }
QString Text(int Value) { return QString::number(Value); }
QString Text(const QString &Value) { return '"' + Value + '"'; }
QString Text(const TBoard &Value) { return Describe(Value); }

// Writes each step as row then column, so steps (3, 4) and (3, 3) give "2 steps [34 33]".
QString Text(const TMoves &Value) {
    QStringList Steps;
    for (const TMoveStep &Step : Value)
        Steps << QStringLiteral("%1%2").arg(Step.Row).arg(Step.Col);
    return QStringLiteral("%1 steps [%2]").arg(Value.size()).arg(Steps.join(' '));
}

// Items print through the overloads above, which must stay declared before this template to be
// found for bool.
template <class T, std::size_t N> QString Text(const std::array<T, N> &Value) {
    QStringList Items;
    for (const T &Item : Value)
        Items << Text(Item);
    return '[' + Items.join(' ') + ']';
}

// Chosen over the template for the tile colours. The mask drops alpha and the hex is not padded:
// yellow prints as ffff00, pure blue as ff.
QString Text(const std::array<QRgb, 16> &Value) {
    QStringList Items;
    for (const QRgb Item : Value)
        Items << QString::number(Item & 0xFFFFFF, 16);
    return '[' + Items.join(' ') + ']';
}

} // namespace

GameSnapshot SnapshotOf(const TfKavelin &Window) {
    GameSnapshot Snapshot;
    // Assigning through the base reference fills just the TFormState part; the fields of
    // GameSnapshot itself follow below.
    static_cast<TFormState &>(Snapshot) = Window.Game;
    Snapshot.Caption = Window.btStart->text();
    Snapshot.TimerOn = Window.tiShow->isActive();
    Snapshot.TimerInterval = Window.tiShow->interval();
    Snapshot.MovesLabel = Window.laMoves->text();
    Snapshot.MoveLabel = Window.laMove->text();
    for (std::size_t Cell = 0; Cell < Snapshot.TileTexts.size(); ++Cell) {
        Snapshot.TileTexts[Cell] = Window.Texts.Cells[Cell]->text();
        // rgb() gives an opaque value, as qRgb() does, so it can equal Yellow or White.
        Snapshot.TileColours[Cell] = Window.Shapes.Cells[Cell]->brushColor().rgb();
    }
    Snapshot.LevelMarks = {Window.mOptionsLevel1->isChecked(), Window.mOptionsLevel2->isChecked(),
                           Window.mOptionsLevel3->isChecked()};
    Snapshot.IntervalMarks = {
        Window.mOptionsInterval1->isChecked(), Window.mOptionsInterval2->isChecked(),
        Window.mOptionsInterval3->isChecked(), Window.mOptionsInterval4->isChecked(),
        Window.mOptionsInterval5->isChecked()};
    return Snapshot;
}

// Changes just the tile texts and colours; Snapshot.Board keeps its value, so a caller expecting a
// new board sets that separately.
void ShowOnTiles(const TBoard &Board, GameSnapshot &Snapshot) {
    for (std::size_t Cell = 0; Cell < Board.Cells.size(); ++Cell) {
        const std::int32_t Value = Board.Cells[Cell];
        Snapshot.TileTexts[Cell] = Value == EmptyCell ? QString() : QString::number(Value);
        Snapshot.TileColours[Cell] = Value == EmptyCell ? White : Yellow;
    }
}

QString FirstDifference(const GameSnapshot &Expected, const GameSnapshot &Actual) {
// Returns from the function at the first mismatch, for example "TimerOn is true, expected false".
// The two-argument arg() substitutes in one pass, so a percent sign in a caption does no harm.
#define SNAPSHOT_FIELD(name)                                                                       \
    if (!(Expected.name == Actual.name))                                                           \
        return QStringLiteral(#name " is %1, expected %2")                                         \
            .arg(Text(Actual.name), Text(Expected.name));
    // The order decides which difference is reported. A field left out of this list is never
    // compared, and a new field's type needs a Text overload.
    SNAPSHOT_FIELD(Caption)
    SNAPSHOT_FIELD(TimerOn)
    SNAPSHOT_FIELD(TimerInterval)
    SNAPSHOT_FIELD(GameLevel)
    SNAPSHOT_FIELD(SelectedLevel)
    SNAPSHOT_FIELD(ShowInterval)
    SNAPSHOT_FIELD(EmptyRow)
    SNAPSHOT_FIELD(EmptyCol)
    SNAPSHOT_FIELD(MoveCounter)
    SNAPSHOT_FIELD(Board)
    SNAPSHOT_FIELD(StartBoard)
    SNAPSHOT_FIELD(Moves)
    SNAPSHOT_FIELD(MovesLabel)
    SNAPSHOT_FIELD(MoveLabel)
    SNAPSHOT_FIELD(TileTexts)
    SNAPSHOT_FIELD(TileColours)
    SNAPSHOT_FIELD(LevelMarks)
    SNAPSHOT_FIELD(IntervalMarks)
#undef SNAPSHOT_FIELD
    return QString();
}
