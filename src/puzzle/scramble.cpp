#include "puzzle/scramble.h"

#include <array>
#include <chrono>
#include <random>

namespace {

// The one generator of the run; its state carries over from deal to deal.
std::mt19937 Generator;

// The walk draws through this rather than through RandomBelow, which code
// built position-independent must treat as replaceable and cannot inline.
inline std::uint32_t Draw(std::uint32_t N) { return ScaleBelow(Generator(), N); }

struct NoTally {
    void Try() {}
    void Walk(std::int32_t) {}
};

struct StatsTally {
    TScrambleStats &Stats;
    void Try() { Stats.Draws += 2; }
    void Walk(std::int32_t Steps) {
        ++Stats.Walks;
        Stats.Steps += static_cast<std::uint64_t>(Steps);
    }
};

// A try draws a row step and a column step of -1, 0 or +1 each; as a pair
// they are one of nine, numbered 3 * (dRow + 1) + (dCol + 1). Whether a pair
// may be taken depends only on where the free cell is and on the step
// before, so every answer is worked out once, here: bit k of
// LegalTries[cell][previous] says whether pair k stays on the board, moves
// along a row or a column, and does not undo the previous step. Pair 4 is
// (0, 0), the "previous step" of a walk's first step.
constexpr std::int32_t PairOf(std::int32_t dRow, std::int32_t dCol) {
    return 3 * (dRow + 1) + (dCol + 1);
}

constexpr auto LegalTries = [] {
    std::array<std::array<std::uint16_t, 9>, BoardSize * BoardSize> Legal{};
    for (std::int32_t Row = 1; Row <= BoardSize; ++Row)
        for (std::int32_t Col = 1; Col <= BoardSize; ++Col)
            for (std::int32_t Previous = 0; Previous < 9; ++Previous)
                for (std::int32_t dRow = -1; dRow <= 1; ++dRow)
                    for (std::int32_t dCol = -1; dCol <= 1; ++dCol) {
                        const std::int32_t PrevRow = Previous / 3 - 1, PrevCol = Previous % 3 - 1;
                        const bool Fails = Row + dRow < 1 || Row + dRow > BoardSize ||
                                           Col + dCol < 1 || Col + dCol > BoardSize ||
                                           (dRow == 0) == (dCol == 0) ||
                                           (dRow == -PrevRow && dCol == -PrevCol);
                        if (!Fails)
                            Legal[(Row - 1) * BoardSize + (Col - 1)][Previous] |=
                                static_cast<std::uint16_t>(1u << PairOf(dRow, dCol));
                    }
    return Legal;
}();

template <class Tally> std::int32_t Walk(TBoard &Board, TMoves &Moves, Tally &Count) {
    InitBoard(Board);
    Moves.clear();
    std::int32_t Row = BoardSize, Col = BoardSize;
    std::int32_t Previous = PairOf(0, 0);
    do {
        const unsigned Legal = LegalTries[(Row - 1) * BoardSize + (Col - 1)][Previous];
        std::int32_t Pair;
        do {
            // Both draws are taken before anything is tested, row first.
            const auto dRowPlusOne = static_cast<std::int32_t>(Draw(3));
            Pair = 3 * dRowPlusOne + static_cast<std::int32_t>(Draw(3));
            Count.Try();
        } while (((Legal >> Pair) & 1u) == 0);
        Moves.push_back({Row, Col});
        SlideTile(Board, Row + Pair / 3 - 1, Col + Pair % 3 - 1, Row, Col);
        Previous = Pair;
    } while (Row != BoardSize || Col != BoardSize);
    const auto Steps = static_cast<std::int32_t>(Moves.size());
    Count.Walk(Steps);
    return Steps;
}

template <class Tally> void Deal(std::int32_t Level, TBoard &Board, TMoves &Moves, Tally &Count) {
    Moves.clear();
    const TLevelRange Range = ScrambleRange(Level);
    for (;;) {
        const std::int32_t Steps = Walk(Board, Moves, Count);
        if (Steps >= Range.Fewest && Steps <= Range.Most)
            return;
    }
}

} // namespace

TLevelRange ScrambleRange(std::int32_t Level) {
    if (Level <= 1)
        return {10, 20};
    if (Level == 2)
        return {20, 40};
    return {40, 80};
}

std::uint32_t MillisecondTicks() {
    const auto Now = std::chrono::steady_clock::now().time_since_epoch();
    const auto Millis = std::chrono::duration_cast<std::chrono::milliseconds>(Now).count();
    return static_cast<std::uint32_t>(Millis);
}

void SeedRandom() { SeedRandom(MillisecondTicks()); }

void SeedRandom(std::uint32_t Seed) { Generator.seed(Seed); }

std::uint32_t RandomBelow(std::uint32_t N) { return Draw(N); }

std::int32_t ScrambleWalk(TBoard &Board, TMoves &Moves) {
    NoTally Count;
    return Walk(Board, Moves, Count);
}

void ScrambleBoard(std::int32_t Level, TBoard &Board, TMoves &Moves) {
    NoTally Count;
    Deal(Level, Board, Moves, Count);
}

void ScrambleBoard(std::int32_t Level, TBoard &Board, TMoves &Moves, TScrambleStats &Stats) {
    StatsTally Count{Stats};
    Deal(Level, Board, Moves, Count);
    ++Stats.Deals;
}
