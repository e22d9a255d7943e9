/*
 * Compares the game's own state with what its form shows, and words the first disagreement it
 * finds or returns an empty string. The checks go from the button's caption and the timer through
 * the menu marks to the board, its tiles and the dealt scramble. Before the first deal they end
 * after the marks. The order matters, since later checks rely on values that earlier ones have
 * already confined to their range.
 */
#include "storminvariants.h"

#include "boards.h"

#include "game/gametexts.h"
#include "game/numbers.h"
#include "puzzle/scramble.h"

#include <string_view>

namespace {

// For the failure messages: the form's texts in UTF-8.
std::string Utf8(std::u16string_view Text) {
    std::string Out;
    for (std::size_t At = 0; At < Text.size(); ++At) {
        char32_t Code = Text[At];
        // A high surrogate is joined with the unit after it, and At moves past both: D83D DE00
        // gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (Code >= 0xD800 && Code < 0xDC00 && At + 1 < Text.size())
            Code = 0x10000 + ((Code - 0xD800) << 10) + (Text[++At] - 0xDC00);
        if (Code < 0x80) {
            Out += static_cast<char>(Code);
        } else if (Code < 0x800) {
            // The lead byte tells the length and each following byte carries six bits, so U+00E9
            // becomes C3 A9.
            Out += static_cast<char>(0xC0 | (Code >> 6));
            Out += static_cast<char>(0x80 | (Code & 0x3F));
        } else if (Code < 0x10000) {
            Out += static_cast<char>(0xE0 | (Code >> 12));
            Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
            Out += static_cast<char>(0x80 | (Code & 0x3F));
        } else {
            Out += static_cast<char>(0xF0 | (Code >> 18));
            Out += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
            Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
            Out += static_cast<char>(0x80 | (Code & 0x3F));
        }
    }
    return Out;
}

std::string Quoted(std::u16string_view Text) { return '"' + Utf8(Text) + '"'; }

// The one item marked, counted from 1, or 0 when none or several are.
template <std::size_t N> int OnlyMark(const std::array<bool, N> &Marks) {
    int Marked = 0;
    int Count = 0;
    for (std::size_t Item = 0; Item < N; ++Item)
        if (Marks[Item]) {
            Marked = static_cast<int>(Item) + 1;
            ++Count;
        }
    // Marked alone would hold the last marked item even if there were several; the count rules
    // that out.
    return Count == 1 ? Marked : 0;
}

// A tile's number as the form writes it, "" for the free cell; spelt out here
// rather than by the game's own writer.
std::u16string TileCaption(std::int32_t Value) {
    if (Value == EmptyCell)
        return {};
    const std::string Digits = std::to_string(Value);
    // Decimal digits are ASCII, so widening each char gives the right UTF-16 unit.
    return std::u16string(Digits.begin(), Digits.end());
}

} // namespace

std::string StormFault(const TKavelinGame &Game, const TFormShows &Shown, bool Dealt) {
    // Captions are compared in translated form, because the form shows the translation and not the
    // source text.
    const auto Tr = [&](const TText &Text) { return Game.Form.Translate(Text); };
    const std::u16string Caption = Game.btStart.Caption();
    const bool Stop = Caption == Tr(StateStop);
    if (Caption != Tr(StateStart) && Caption != Tr(StateDone) && Caption != Tr(StateShow) && !Stop)
        return "the caption reads " + Quoted(Caption);
    // Catches both directions: a timer left running outside a demonstration, and a demonstration
    // whose timer is off.
    if (Game.tiShow.Enabled() != Stop)
        return std::string("the timer is ") + (Game.tiShow.Enabled() ? "on" : "off") + " under " +
               Quoted(Caption);

    // Zero is refused on its own, so that a missing mark cannot match a SelectedLevel of 0.
    const int Level = OnlyMark(Shown.LevelMarks);
    if (Level == 0 || Level != Game.SelectedLevel)
        return "level mark " + std::to_string(Level) + " with SelectedLevel " +
               std::to_string(Game.SelectedLevel);
    // Item n stands for 500 * n milliseconds, so the third mark requires a ShowInterval of 1500.
    const int Interval = OnlyMark(Shown.IntervalMarks);
    if (Interval == 0 || 500 * Interval != Game.ShowInterval)
        return "interval mark " + std::to_string(Interval) + " with ShowInterval " +
               std::to_string(Game.ShowInterval);

    // Without a deal there is no board or scramble to check, and only the start caption is right.
    if (!Dealt)
        return Caption == Tr(StateStart) ? "" : Quoted(Caption) + " before the first deal";

    // Slot 0 counts the free cell and slots 1 to 15 the tiles. The range check in the loop comes
    // before the count, which keeps the index inside the array.
    int Seen[16] = {};
    for (const std::int32_t Value : Game.Board.Cells) {
        if (Value != EmptyCell && (Value < 1 || Value > 15))
            return "the board " + BoardText(Game.Board) + " holds " + std::to_string(Value);
        ++Seen[Value == EmptyCell ? 0 : Value];
    }
    for (int Value = 0; Value <= 15; ++Value)
        if (Seen[Value] != 1)
            return "the board " + BoardText(Game.Board) + " holds " +
                   (Value == 0 ? std::string("the free cell") : std::to_string(Value)) + " " +
                   std::to_string(Seen[Value]) + " times";
    // The bounds are tested first, so the board is read only at a row and column from 1 to
    // BoardSize.
    if (Game.EmptyRow < 1 || Game.EmptyRow > BoardSize || Game.EmptyCol < 1 ||
        Game.EmptyCol > BoardSize || Game.Board[Game.EmptyRow][Game.EmptyCol] != EmptyCell)
        return "the free cell is not at (" + std::to_string(Game.EmptyRow) + ", " +
               std::to_string(Game.EmptyCol) + ") on " + BoardText(Game.Board);
    for (std::int32_t Row = 1; Row <= BoardSize; ++Row)
        for (std::int32_t Col = 1; Col <= BoardSize; ++Col) {
            const std::int32_t Value = Game.Board[Row][Col];
            if (Game.Texts[Row][Col]->Caption() != TileCaption(Value) ||
                Shown.TileColours[Row][Col] != (Value == EmptyCell ? clWhite : clYellow))
                return "the tile at (" + std::to_string(Row) + ", " + std::to_string(Col) +
                       ") does not show the board " + BoardText(Game.Board);
        }

    const auto Steps = static_cast<std::int32_t>(Game.Moves.size());
    // Uses the level of the game in play, not SelectedLevel, which the player may change in the
    // menu without touching the current deal.
    const TLevelRange Range = ScrambleRange(Game.GameLevel);
    if (Shown.MovesLabel != WithNumber(Tr(MaximumMovesCaption), Steps) || Steps < Range.Fewest ||
        Steps > Range.Most || Game.GameLevel < 1 || Game.GameLevel > 3)
        return "laMoves reads " + Quoted(Shown.MovesLabel) + " for a level " +
               std::to_string(Game.GameLevel) + " deal of " + std::to_string(Steps) + " steps";
    // MoveCounter counts the steps already undone, so a demonstration of 10 steps may be running
    // at 0 to 9 but must have stopped at 10.
    if (Stop && (Game.MoveCounter < 0 || Game.MoveCounter >= Steps))
        return "a running demonstration has MoveCounter " + std::to_string(Game.MoveCounter) +
               " of " + std::to_string(Steps) + " steps";
    return "";
}
