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
    // One seed gives one sequence of draws, whoever compiles the generator.
    SeedRandom(7);
    const std::uint32_t First = RandomBelow(1000);
    SeedRandom(7);
    const bool Fine = Moves.size() == 14 && Board == Ordered && RandomBelow(1000) == First &&
                      Board[4][4] == EmptyCell;
    return Fine ? 0 : 1;
}
