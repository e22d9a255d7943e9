// The page's own texts, for what the game itself does not say: the browser
// runs no script or no WebAssembly, the page was opened as a file, a file of
// the game could not be loaded, the player has left the game, the message
// dialog's button, which on the desktop the system names, and what a screen
// reader is told of the board, which on the desktop the accessibility layer
// makes of the form's texts. They are translated in the game's Linguist files like
// every other text. The page generator writes the notices into the page in
// every language, since where the game cannot run it cannot choose one.
#pragma once

#include "texts/text.h"

//: Shown instead of the board when the browser runs no scripts.
inline constexpr TText PageNeedsScripts = KAVELIN_TEXT(
    "KavelinNotice", "Kavelin needs JavaScript, which is switched off in this browser.", "");
//: Shown instead of the board when the browser has no WebAssembly.
inline constexpr TText PageNeedsWebAssembly = KAVELIN_TEXT(
    "KavelinNotice", "Kavelin needs WebAssembly, which this browser does not offer.", "");
//: Shown instead of the board when the page was opened as a file rather
//: than from a web server; "address" is the page's URL.
inline constexpr TText PageNeedsServer = KAVELIN_TEXT(
    "KavelinNotice",
    "Kavelin cannot start from a file. Put its folder on a web server and open the page's address.",
    "");
//: Shown instead of the board when a file of the game could not be
//: downloaded, or came damaged; the button "Try again" follows it.
inline constexpr TText PageNotLoaded = KAVELIN_TEXT(
    "KavelinNotice", "Kavelin could not be loaded. Check the connection and try again.", "");
//: The button after "could not be loaded": loads the page again.
inline constexpr TText PageTryAgain = KAVELIN_TEXT("KavelinNotice", "Try again", "");
//: Shown once the player has chosen Exit and the browser keeps the page open;
//: the button below it starts a new game.
inline constexpr TText PageEnded = KAVELIN_TEXT("KavelinPage", "The game has ended.", "");
//: The button that closes the message dialog (the verdict, Help and About),
//: as the system's message boxes name it.
inline constexpr TText PageOk = KAVELIN_TEXT("KavelinPage", "OK", "the message dialog's button");
//: What a screen reader calls a cell of the board: %1 is the tile's number, or
//: the word for the free cell; %2 is where the cell lies ("row 2, column 1").
inline constexpr TText PageCellName =
    KAVELIN_TEXT("KavelinPage", "%1, %2", "a cell of the board, for a screen reader");
//: Told to a screen reader after a slide, after the move count: %1 is the
//: number of the tile that slid, %2 the place it went to ("row 2, column 1").
inline constexpr TText PageTileMoved = KAVELIN_TEXT("KavelinPage", "%1 moved to %2", "");
//: Told to a screen reader after a deal, after "Maximum moves: %1".
inline constexpr TText PageDealt = KAVELIN_TEXT("KavelinPage", "A new board is dealt.", "");
