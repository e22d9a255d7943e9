// The game's form state as one value, copied from the game in one place, for
// the tests that compare a game before and after what a player did. The
// state itself is left out: the tests see it as the button's caption.
#pragma once

#include "game/kavelingame.h"

struct TGameFields {
    std::int32_t GameLevel = 0;
    std::int32_t SelectedLevel = 0;
    std::int32_t ShowInterval = 0;
    std::int32_t EmptyRow = 0;
    std::int32_t EmptyCol = 0;
    std::int32_t MoveCounter = 0;
    TBoard Board{};
    TBoard StartBoard{};
    TMoves Moves;

    friend bool operator==(const TGameFields &, const TGameFields &) = default;
};

inline TGameFields FieldsOf(const TKavelinGame &Game) {
    return {Game.GameLevel,   Game.SelectedLevel, Game.ShowInterval, Game.EmptyRow, Game.EmptyCol,
            Game.MoveCounter, Game.Board,         Game.StartBoard,   Game.Moves};
}
