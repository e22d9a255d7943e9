// The game's own English texts, each once, with its Linguist context,
// disambiguation and translator comment. The form description holds the
// captions the window starts with; the four states and the labels' first
// captions are the very messages of the form, so that one translation
// serves both.
#pragma once

#include "texts/text.h"

#include <functional>
#include <string>

// The game's four states. The game keeps its state itself and shows it as
// the caption of the push button, in the player's language; it never reads
// the caption back, so a translation cannot change what a state does.
enum class TGameState {
    Start, // no game dealt yet in this run
    Done,  // a game is being played: tiles slide
    Show,  // judged, or a demonstration has ended or been halted
    Stop,  // a demonstration is running
};

// The caption of each state.
inline constexpr TText StateStart = KAVELIN_TEXT("TfKavelin", "Start", "button: deals a new game");
inline constexpr TText StateDone =
    KAVELIN_TEXT("TfKavelin", "Done", "button: the player has finished and asks for the verdict");
inline constexpr TText StateShow =
    KAVELIN_TEXT("TfKavelin", "Show", "button, a verb: replays a solution step by step");
inline constexpr TText StateStop = KAVELIN_TEXT("TfKavelin", "Stop", "button: halts the replay");

constexpr const TText &CaptionOf(TGameState State) {
    switch (State) {
    case TGameState::Start:
        return StateStart;
    case TGameState::Done:
        return StateDone;
    case TGameState::Show:
        return StateShow;
    case TGameState::Stop:
        break;
    }
    return StateStop;
}

// The length of the dealt scramble, which is also the length of the solution
// that the demonstration replays.
//: %1 is the number of scramble steps of the dealt game (10 to 80).
inline constexpr TText MaximumMovesCaption = KAVELIN_TEXT("TfKavelin", "Maximum moves: %1", "");
// Before the first move of a game, and at the start of a demonstration.
inline constexpr TText ActualMoveCaption = KAVELIN_TEXT("TfKavelin", "Actual move:", "");
// The player's move count, or the number of steps a demonstration has undone.
//: %1 is the count of moves so far, up to six digits.
inline constexpr TText ActualMoveCount = KAVELIN_TEXT("TfKavelin", "Actual move: %1", "");

//: The verdict on a board in order.
inline constexpr TText VerdictWon =
    KAVELIN_TEXT("TfKavelin", "Congratulations! You have successfully ordered the numbers!", "");
//: The verdict on a board out of order; friendly, informal.
inline constexpr TText VerdictLost =
    KAVELIN_TEXT("TfKavelin", "Sorry. But, this is not the correct number sequence!", "");
//: Title of the verdict's dialog: the game's name.
inline constexpr TText VerdictTitle = KAVELIN_TEXT("TfKavelin", "Kavelin", "");

//: Title of the help dialog; the quotation marks are the language's own.
inline constexpr TText HelpTitle = KAVELIN_TEXT("TfKavelin", "\"Kavelin\" Help", "");
//: One paragraph without line breaks. The quoted words are the button
//: captions "Done" and "Show", the item "New" and the menu "Game", exactly
//: as they are translated, in the language's quotation marks. "The one
//: indicated" is the number after "Maximum moves".
inline constexpr TText HelpText = KAVELIN_TEXT(
    "TfKavelin",
    "The aim of the game is to move the tiles in a way that the numbers form an ascending "
    "sequence (from left to right and from top to bottom). A tile can be moved if there is a "
    "free space at its left, right, top or bottom side. To move a tile, just click it; when "
    "finished, push the \"Done\" button. When the button caption is \"Show\", you can view the "
    "computer moving the tiles in a number of moves equal to the one indicated. Use \"New\" in "
    "the \"Game\" menu to make new level settings active and start a new game. Enjoy!",
    "");

//: Title of the about dialog; quotation marks as in the help dialog's title.
inline constexpr TText AboutTitle = KAVELIN_TEXT("TfKavelin", "About \"Kavelin\"", "");
inline constexpr TText AboutGame = KAVELIN_TEXT(
    "TfKavelin", "Game: Move the tiles until the numbers form a sequence from 1 to 15.", "");
//: The version, the month and year of the release and the credit to the
//: game's developers. Digits stay ASCII.
inline constexpr TText AboutVersion = KAVELIN_TEXT(
    "TfKavelin", "Version 1.0, March 2023. Written and kept by the Kavelin developers.", "");

// The about text: its first line, an empty line, and the version line.
std::u16string AboutText(const std::function<std::u16string(const TText &)> &Translate);
