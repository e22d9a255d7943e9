// What each event does in each state of the button: the one table that the
// game's own tests and the window's tests both play through, each reaching
// the row's state the way a player does.
#pragma once

#include "game/gametexts.h"

namespace StateTable {

// Where a row starts: one of the four states, or a demonstration halted
// after its first step, or one whose next step is its last.
enum class TFrom { Start, Done, Show, ShowHalted, Stop, StopLastStep };

// A tile is one beside the free cell on view or one away from it.
enum class TEvent { Button, GameNew, NeighbourTile, FarTile, Tick };

// What the event does to the game besides leading to the next state.
enum class TEffect { Nothing, Deal, Slide, Verdict, StartShow, Step };

struct TRow {
    const char *Name;
    TFrom From;
    TEvent What;
    TEffect Effect;
    TGameState To;
};

// The state a row starts in, as the button shows it.
constexpr TGameState StateOf(TFrom From) {
    switch (From) {
    case TFrom::Start:
        return TGameState::Start;
    case TFrom::Done:
        return TGameState::Done;
    case TFrom::Show:
    case TFrom::ShowHalted:
        return TGameState::Show;
    case TFrom::Stop:
    case TFrom::StopLastStep:
        return TGameState::Stop;
    }
    return TGameState::Start;
}

using enum TFrom;
using enum TEvent;
using enum TEffect;

inline constexpr TRow Rows[] = {
    {"Start, button", Start, Button, Deal, TGameState::Done},
    {"Start, Game New", Start, GameNew, Deal, TGameState::Done},
    {"Start, tile", Start, NeighbourTile, Nothing, TGameState::Start},
    {"Done, tile next to the free cell", Done, NeighbourTile, Slide, TGameState::Done},
    {"Done, tile away from the free cell", Done, FarTile, Nothing, TGameState::Done},
    {"Done, button", Done, Button, Verdict, TGameState::Show},
    {"Done, Game New", Done, GameNew, Deal, TGameState::Done},
    // The timer is off outside a demonstration; a tick that still comes is
    // not a step.
    {"Done, stray tick", Done, Tick, Nothing, TGameState::Done},
    {"Show, button", Show, Button, StartShow, TGameState::Stop},
    {"Show, Game New", Show, GameNew, Deal, TGameState::Done},
    {"Show, tile", Show, NeighbourTile, Nothing, TGameState::Show},
    {"Show, stray tick", Show, Tick, Nothing, TGameState::Show},
    {"Show after a halt, stray tick", ShowHalted, Tick, Nothing, TGameState::Show},
    {"Stop, tick", Stop, Tick, Step, TGameState::Stop},
    {"Stop, last tick", StopLastStep, Tick, Step, TGameState::Show},
    {"Stop, button", Stop, Button, Nothing, TGameState::Show},
    {"Stop, Game New", Stop, GameNew, Deal, TGameState::Done},
    {"Stop, tile", Stop, NeighbourTile, Nothing, TGameState::Stop},
};

} // namespace StateTable
