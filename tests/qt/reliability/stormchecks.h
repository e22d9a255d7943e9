// What holds after every action of the storm, whatever it was: what every
// storm checks (storminvariants.h), and what this one reads off the window's
// widgets besides.
#pragma once

#include "gamesnapshot.h"

// Describes the first thing about the game in Window, whose widgets show
// Game, that is wrong, or is empty. Dealt tells whether a game has been dealt
// yet in this run.
QString Invariants(const TfKavelin &Window, const GameSnapshot &Game, bool Dealt);
