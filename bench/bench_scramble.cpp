// Times the deal of each level against the bare cost of its generator draws
// and prints the walk statistics next to the figures they should match.
//
//   bench_scramble [deals per level, default 200000]

#include "puzzle/scramble.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point Start) {
    return std::chrono::duration<double>(Clock::now() - Start).count();
}

struct Expected {
    double AttemptsPerDeal;
};

// Mean walks per deal that a level should need; every level shares the same
// walk, which lasts 24 steps and costs 219 draws on average.
constexpr Expected ExpectedOf[] = {{2.8}, {3.1}, {6.6}};
constexpr double ExpectedSteps = 24.0;
constexpr double ExpectedDraws = 219.0;
constexpr double Tolerance = 0.03;

bool Agrees(double Measured, double Wanted) {
    return std::fabs(Measured - Wanted) <= Tolerance * Wanted;
}

volatile std::uint32_t Sink;

} // namespace

int main(int argc, char **argv) {
    const long Deals = argc > 1 ? std::atol(argv[1]) : 200000;
    if (Deals < 1) {
        std::fprintf(stderr, "usage: bench_scramble [deals per level]\n");
        return 2;
    }
    std::printf("%ld deals per level\n", Deals);
    std::printf("level  deals/s    walks/deal (want)  steps/walk (want)  draws/walk (want)  "
                "deal/draws\n");
    bool AllAgree = true;
    bool AllFast = true;
    for (std::int32_t Level = 1; Level <= 3; ++Level) {
        constexpr std::uint32_t Seed = 20230301;
        TBoard Board;
        TMoves Moves;

        // Counting pass: what the deals cost in walks, steps and draws.
        TScrambleStats Stats;
        SeedRandom(Seed);
        for (long i = 0; i < Deals; ++i)
            ScrambleBoard(Level, Board, Moves, Stats);

        // Timed pass: the same deals without counting.
        SeedRandom(Seed);
        auto Start = Clock::now();
        for (long i = 0; i < Deals; ++i)
            ScrambleBoard(Level, Board, Moves);
        const double DealSeconds = SecondsSince(Start);
        Sink = static_cast<std::uint32_t>(Board[1][1]);

        // The floor: the same number of draws from the same generator, mapped
        // the same way, and nothing else.
        std::mt19937 Bare(Seed);
        std::uint32_t Sum = 0;
        Start = Clock::now();
        for (std::uint64_t i = 0; i < Stats.Draws; ++i)
            Sum += ScaleBelow(Bare(), 3);
        const double DrawSeconds = SecondsSince(Start);
        Sink = Sum;

        const double WalksPerDeal = double(Stats.Walks) / double(Stats.Deals);
        const double StepsPerWalk = double(Stats.Steps) / double(Stats.Walks);
        const double DrawsPerWalk = double(Stats.Draws) / double(Stats.Walks);
        const double Ratio = DealSeconds / DrawSeconds;
        const Expected Want = ExpectedOf[Level - 1];
        const bool Agree = Agrees(WalksPerDeal, Want.AttemptsPerDeal) &&
                           Agrees(StepsPerWalk, ExpectedSteps) &&
                           Agrees(DrawsPerWalk, ExpectedDraws);
        AllAgree = AllAgree && Agree;
        AllFast = AllFast && Ratio <= 1.5;
        std::printf("%5d  %9.0f  %6.3f (%4.1f)      %6.2f (%4.1f)      %7.2f (%5.1f)    %5.3f\n",
                    Level, double(Deals) / DealSeconds, WalksPerDeal, Want.AttemptsPerDeal,
                    StepsPerWalk, ExpectedSteps, DrawsPerWalk, ExpectedDraws, Ratio);
    }
    std::printf("statistics within 3 %% of the expected figures: %s\n", AllAgree ? "yes" : "NO");
    std::printf("every deal at most 1.5 times its draws: %s\n", AllFast ? "yes" : "NO");
    return AllAgree && AllFast ? 0 : 1;
}
