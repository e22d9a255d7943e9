// The form's fields: what a game is, as plain data. Every handler of the game
// reads and writes them; nothing the form shows is read back to decide.
// Kept as one value so that the state of a game can be copied and compared
// whole, as a test does before and after what a player did.
#pragma once

#include "puzzle/board.h"
#include "puzzle/scramble.h"

#include <cstdint>

struct TFormState {
    std::int32_t GameLevel = 0;
    std::int32_t SelectedLevel = 0;
    std::int32_t ShowInterval = 0;
    std::int32_t EmptyRow = 0;
    std::int32_t EmptyCol = 0;
    std::int32_t MoveCounter = 0;
    TBoard Board{};
    TBoard StartBoard{};
    TMoves Moves;

    friend bool operator==(const TFormState &, const TFormState &) = default;
};
