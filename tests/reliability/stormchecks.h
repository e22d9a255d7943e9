// What holds after every action of the storm, whatever it was.
#pragma once

#include "stormgame.h"

// Describes the first thing about Game that is wrong, or is empty. Dealt
// tells whether a game has been dealt yet in this run.
QString Invariants(const GameSnapshot &Game, bool Dealt);
