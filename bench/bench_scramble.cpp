// Times the deal of each level against the bare cost of its generator draws
// and prints the walk statistics next to the figures they should match.
//
//   bench_scramble [deals per level, default 200000]

#include "puzzle/scramble.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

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
constexpr int Rounds = 9;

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
                "deal/draws, median round (range)\n");
    bool AllAgree = true;
    bool AllFast = true;
    for (std::int32_t Level = 1; Level <= 3; ++Level) {
        TBoard Board;
        TMoves Moves;
        TScrambleStats Stats;
        double DealSeconds = 0;
        std::vector<double> Ratios;
        // The deals run in rounds, each timed right next to its own draws, so
        // that a machine that changes speed slows both sides alike; the
        // median round gives the ratio.
        const long PerRound = (Deals + Rounds - 1) / Rounds;
        for (int Round = 0; Round < Rounds; ++Round) {
            const std::uint32_t Seed = 20230301u + static_cast<std::uint32_t>(Round);

            // Counting pass: what these deals cost in walks, steps and draws.
            TScrambleStats RoundStats;
            SeedRandom(Seed);
            for (long i = 0; i < PerRound; ++i)
                ScrambleBoard(Level, Board, Moves, RoundStats);

            // Timed pass: the same deals without counting.
            SeedRandom(Seed);
            auto Start = Clock::now();
            for (long i = 0; i < PerRound; ++i)
                ScrambleBoard(Level, Board, Moves);
            const double RoundSeconds = SecondsSince(Start);
            Sink = static_cast<std::uint32_t>(Board[1][1]);

            // The floor: the same number of draws from the same generator,
            // mapped the same way, and nothing else.
            std::mt19937 Bare(Seed);
            std::uint32_t Sum = 0;
            Start = Clock::now();
            for (std::uint64_t i = 0; i < RoundStats.Draws; ++i)
                Sum += ScaleBelow(Bare(), 3);
            const double DrawSeconds = SecondsSince(Start);
            Sink = Sum;

            DealSeconds += RoundSeconds;
            Ratios.push_back(RoundSeconds / DrawSeconds);
            Stats.Deals += RoundStats.Deals;
            Stats.Walks += RoundStats.Walks;
            Stats.Steps += RoundStats.Steps;
            Stats.Draws += RoundStats.Draws;
        }
        std::sort(Ratios.begin(), Ratios.end());

        const double WalksPerDeal = double(Stats.Walks) / double(Stats.Deals);
        const double StepsPerWalk = double(Stats.Steps) / double(Stats.Walks);
        const double DrawsPerWalk = double(Stats.Draws) / double(Stats.Walks);
        const double Ratio = Ratios[Ratios.size() / 2];
        const Expected Want = ExpectedOf[Level - 1];
        const bool Agree = Agrees(WalksPerDeal, Want.AttemptsPerDeal) &&
                           Agrees(StepsPerWalk, ExpectedSteps) &&
                           Agrees(DrawsPerWalk, ExpectedDraws);
        AllAgree = AllAgree && Agree;
        AllFast = AllFast && Ratio <= 1.5;
        std::printf("%5d  %9.0f  %6.3f (%4.1f)      %6.2f (%4.1f)      %7.2f (%5.1f)    %5.3f "
                    "(%5.3f to %5.3f)\n",
                    Level, double(Stats.Deals) / DealSeconds, WalksPerDeal, Want.AttemptsPerDeal,
                    StepsPerWalk, ExpectedSteps, DrawsPerWalk, ExpectedDraws, Ratio, Ratios.front(),
                    Ratios.back());
    }
    std::printf("statistics within 3 %% of the expected figures: %s\n", AllAgree ? "yes" : "NO");
    std::printf("every deal at most 1.5 times its draws: %s\n", AllFast ? "yes" : "NO");
    return AllAgree && AllFast ? 0 : 1;
}
