// The page's own texts, for where the game itself cannot speak: the browser
// runs no script or no WebAssembly, the page was opened as a file, or the
// player has left the game. They are translated in the game's Linguist files
// like every other text; the page generator writes them into the page in
// every language, since without the game the player's language is not known.
#pragma once

#include "texts/text.h"

//: Shown instead of the board when the browser runs no scripts.
inline constexpr TText PageNeedsScripts = KAVELIN_TEXT(
    "KavelinPage", "Kavelin needs JavaScript, which is switched off in this browser.", "");
//: Shown instead of the board when the browser has no WebAssembly.
inline constexpr TText PageNeedsWebAssembly = KAVELIN_TEXT(
    "KavelinPage", "Kavelin needs WebAssembly, which this browser does not offer.", "");
//: Shown instead of the board when the page was opened as a file rather
//: than from a web server; "address" is the page's URL.
inline constexpr TText PageNeedsServer = KAVELIN_TEXT(
    "KavelinPage",
    "Kavelin cannot start from a file. Put its folder on a web server and open the page's address.",
    "");
//: Shown once the player has chosen Exit and the browser keeps the page open;
//: the button below it starts a new game.
inline constexpr TText PageEnded = KAVELIN_TEXT("KavelinPage", "The game has ended.", "");
