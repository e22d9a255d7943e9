#include "puzzle/scramble.h"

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

template <class Tally> std::int32_t Walk(TBoard &Board, TMoves &Moves, Tally &Count) {
    InitBoard(Board);
    Moves.clear();
    std::int32_t Row = BoardSize, Col = BoardSize;
    std::int32_t PrevRow = 0, PrevCol = 0;
    do {
        std::int32_t dRow, dCol;
        for (;;) {
            // Both draws are taken before anything is tested, row first.
            dRow = static_cast<std::int32_t>(Draw(3)) - 1;
            dCol = static_cast<std::int32_t>(Draw(3)) - 1;
            Count.Try();
            // Bitwise operators keep these random outcomes off the branch
            // predictor: the walk is dominated by rejected tries.
            const bool Fails = (static_cast<std::uint32_t>(Row + dRow - 1) >= BoardSize) |
                               (static_cast<std::uint32_t>(Col + dCol - 1) >= BoardSize) |
                               ((dRow == 0) == (dCol == 0)) |
                               ((dRow == -PrevRow) & (dCol == -PrevCol));
            if (!Fails)
                break;
        }
        Moves.push_back({Row, Col});
        SlideTile(Board, Row + dRow, Col + dCol, Row, Col);
        PrevRow = dRow;
        PrevCol = dCol;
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

void SeedRandom() {
    const auto Now = std::chrono::steady_clock::now().time_since_epoch();
    const auto Millis = std::chrono::duration_cast<std::chrono::milliseconds>(Now).count();
    SeedRandom(static_cast<std::uint32_t>(Millis));
}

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
