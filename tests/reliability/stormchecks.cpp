/*
 * Tests one snapshot of the game for agreement between its fields and returns a sentence on the
 * first rule broken, or an empty string. The caption and the menu marks are tested whether or not
 * a game has been dealt. Before the first deal the rest is the fixed opening look; afterwards it
 * is the board, the free cell, the tiles and the length of the solution. Since the first failure
 * returns, later tests may rely on what earlier ones have established.
 */
#include "stormchecks.h"

#include "window/translated.h"

namespace {

// Gives the place, counted from 1, of the one mark that is set, and 0 for none or several. {false,
// true, false} gives 2; {true, true, false} counts two marks and gives 0.
template <std::size_t N> int OnlyMark(const std::array<bool, N> &Marks) {
    int Marked = 0;
    int Count = 0;
    for (std::size_t Item = 0; Item < N; ++Item)
        if (Marks[Item]) {
            Marked = static_cast<int>(Item) + 1;
            ++Count;
        }
    return Count == 1 ? Marked : 0;
}

} // namespace

QString Invariants(const GameSnapshot &Game, bool Dealt) {
    const QString &C = Game.Caption;
    if (C != Translated(StateStart) && C != Translated(StateDone) && C != Translated(StateShow) &&
        C != Translated(StateStop))
        return QStringLiteral("the caption reads \"%1\"").arg(C);
    if (Game.TimerOn != (C == Translated(StateStop)))
        return QStringLiteral("the timer is %1 under \"%2\"").arg(Game.TimerOn ? "on" : "off", C);

    const int Level = OnlyMark(Game.LevelMarks);
    if (Level == 0 || Level != Game.SelectedLevel)
        return QStringLiteral("level mark %1 with SelectedLevel %2")
            .arg(Level)
            .arg(Game.SelectedLevel);
    const int Interval = OnlyMark(Game.IntervalMarks);
    // Each mark stands for 500 more than the one before it, so the third mark needs a ShowInterval
    // of 1500.
    if (Interval == 0 || 500 * Interval != Game.ShowInterval)
        return QStringLiteral("interval mark %1 with ShowInterval %2")
            .arg(Interval)
            .arg(Game.ShowInterval);

    // A copy, so that ShowOnTiles can overwrite its tiles while Game keeps the ones really seen.
    GameSnapshot Shown = Game;
    if (!Dealt) {
        if (C != Translated(StateStart))
            return QStringLiteral("\"%1\" before the first deal").arg(C);
        ShowOnTiles(OrderedLayout(), Shown);
        if (Shown.TileTexts != Game.TileTexts || Shown.TileColours != Game.TileColours)
            return QStringLiteral("before the first deal the tiles leave the ordered layout");
        if (Game.MovesLabel != QStringLiteral("Maximum moves:"))
            return QStringLiteral("before the first deal laMoves reads \"%1\"")
                .arg(Game.MovesLabel);
        return QString();
    }

    int Seen[17] = {};
    for (const std::int32_t Value : Game.Board.Cells) {
        // This must come before the count below, which uses the value as an index.
        if (Value != EmptyCell && (Value < 1 || Value > 15))
            return QStringLiteral("the board %1 holds %2").arg(Describe(Game.Board)).arg(Value);
        ++Seen[Value == EmptyCell ? 0 : Value];
    }
    // Going upwards names the lowest wrong value: a board with two 7s and no 3 is reported as
    // holding 3 0 times.
    for (int Value = 0; Value <= 15; ++Value)
        if (Seen[Value] != 1)
            return QStringLiteral("the board %1 holds %2 %3 times")
                .arg(Describe(Game.Board))
                .arg(Value == 0 ? QStringLiteral("the free cell") : QString::number(Value))
                .arg(Seen[Value]);
    // Rows and columns count from 1. The range tests stand first so that the board is not indexed
    // with a bad position.
    if (Game.EmptyRow < 1 || Game.EmptyRow > 4 || Game.EmptyCol < 1 || Game.EmptyCol > 4 ||
        Game.Board[Game.EmptyRow][Game.EmptyCol] != EmptyCell)
        return QStringLiteral("the free cell is not at (%1, %2) on %3")
            .arg(Game.EmptyRow)
            .arg(Game.EmptyCol)
            .arg(Describe(Game.Board));
    ShowOnTiles(Game.Board, Shown);
    if (Shown.TileTexts != Game.TileTexts || Shown.TileColours != Game.TileColours)
        return QStringLiteral("the tiles do not show the board %1").arg(Describe(Game.Board));

    const auto N = static_cast<std::int32_t>(Game.Moves.size());
    // The range follows GameLevel, not SelectedLevel, which is the one the menu marks must match.
    const TLevelRange Range = ScrambleRange(Game.GameLevel);
    if (Game.MovesLabel != QStringLiteral("Maximum moves: %1").arg(N) || N < Range.Fewest ||
        N > Range.Most || Game.GameLevel < 1 || Game.GameLevel > 3)
        return QStringLiteral("laMoves reads \"%1\" for a level %2 deal of %3 steps")
            .arg(Game.MovesLabel)
            .arg(Game.GameLevel)
            .arg(N);
    // With 20 steps a running demonstration may have a MoveCounter from 0 to 19. Under the other
    // captions the counter is not tested.
    if (C == Translated(StateStop) && (Game.MoveCounter < 0 || Game.MoveCounter >= N))
        return QStringLiteral("a running demonstration has MoveCounter %1 of %2 steps")
            .arg(Game.MoveCounter)
            .arg(N);
    return QString();
}
