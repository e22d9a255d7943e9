// Dealing a game: a random walk of the free cell away from the ordered layout
// and back to its home corner, with every step remembered so that the walk
// can be undone. Plain C++, standard library only.
#pragma once

#include "puzzle/board.h"

#include <cstdint>
#include <vector>

// Where the free cell stood before one step of the walk; the step slid a
// tile into that cell.
struct TMoveStep {
    std::int32_t Row;
    std::int32_t Col;

    friend constexpr bool operator==(const TMoveStep &, const TMoveStep &) = default;
};

// The steps of a deal, element 0 first; element 0 is always (4, 4).
using TMoves = std::vector<TMoveStep>;

// Inclusive bounds on the number of steps of a deal.
struct TLevelRange {
    std::int32_t Fewest;
    std::int32_t Most;
};

// The range of level 1, 2 or 3. Any other level is taken as the nearest of
// them, so that a stray value still deals a game rather than running forever.
TLevelRange ScrambleRange(std::int32_t Level);

// A monotonic count of milliseconds, reduced to 32 bits: the seed of a run
// where the system offers no tick count of its own.
std::uint32_t MillisecondTicks();

// Seeds the run's one generator from MillisecondTicks().
void SeedRandom();
// Seeds it with a given value, for tests and tools.
void SeedRandom(std::uint32_t Seed);

// Maps a raw 32-bit draw X to 0 .. N - 1 by taking the upper half of X * N.
constexpr std::uint32_t ScaleBelow(std::uint32_t X, std::uint32_t N) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(X) * N) >> 32);
}

// The generator's next draw mapped to 0 .. N - 1; N is at least 1.
std::uint32_t RandomBelow(std::uint32_t N);

// One walk of the free cell from the ordered layout until it first comes back
// to (4, 4), whatever its length. Board receives the walked board and Moves
// its steps; returns the number of steps.
std::int32_t ScrambleWalk(TBoard &Board, TMoves &Moves);

// Deals a game of the given level: walks until a walk's length lies in the
// level's range and keeps that one. The dealt board has its free cell at (4, 4).
void ScrambleBoard(std::int32_t Level, TBoard &Board, TMoves &Moves);

// What a deal cost, summed over calls; for measuring the generator's work.
struct TScrambleStats {
    std::uint64_t Deals = 0;
    std::uint64_t Walks = 0;
    std::uint64_t Steps = 0;
    std::uint64_t Draws = 0;
};

// ScrambleBoard that also adds its cost to Stats.
void ScrambleBoard(std::int32_t Level, TBoard &Board, TMoves &Moves, TScrambleStats &Stats);
