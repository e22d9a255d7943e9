// Built by the test from the puzzle sources alone, with nothing but the
// standard library, as a program outside the game would build them.
#include "puzzle/board.h"
#include "puzzle/scramble.h"

int main() {
    TBoard Board;
    TMoves Moves;
    SeedRandom();
    SeedRandom(1);
    ScrambleBoard(1, Board, Moves);
    std::int32_t EmptyRow = 4, EmptyCol = 4;
    for (auto Step = Moves.rbegin(); Step != Moves.rend(); ++Step)
        SlideTile(Board, Step->Row, Step->Col, EmptyRow, EmptyCol);
    TBoard Ordered;
    InitBoard(Ordered);
    // One seed gives one sequence of draws, whoever compiles the generator:
    // the draws that the game's own build makes of seed 1.
    SeedRandom(1);
    bool SameDraws = true;
    for (const std::uint32_t Draw : {1u, 2u, 2u, 2u, 0u, 0u, 0u, 2u, 0u, 0u, 0u, 1u})
        SameDraws = SameDraws && RandomBelow(3) == Draw;
    const bool Fine =
        Moves.size() == 14 && Board == Ordered && SameDraws && Board[4][4] == EmptyCell;
    return Fine ? 0 : 1;
}
