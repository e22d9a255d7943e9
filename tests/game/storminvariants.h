// What holds after every action of a storm of random player actions,
// whichever form the game runs on: read from the game's form state and from
// what its form shows. Both storms, the one straight on the game and the one
// through the real window, check it after each action.
#pragma once

#include "game/kavelingame.h"

#include <array>
#include <string>

// What the form shows that the game writes but cannot read back through its
// controls: the menus' check marks, the caption with the deal's length and
// the tiles' colours. Each storm reads them off its own form.
struct TFormShows {
    std::array<bool, 3> LevelMarks{};
    std::array<bool, 5> IntervalMarks{};
    std::u16string MovesLabel;
    TGrid<TColor> TileColours{};
};

// Describes the first thing about Game and its form that is wrong, or is
// empty. Dealt tells whether a game has been dealt yet in this run; before
// that the form shows what its description starts with, which each storm
// checks on its own.
std::string StormFault(const TKavelinGame &Game, const TFormShows &Shown, bool Dealt);
