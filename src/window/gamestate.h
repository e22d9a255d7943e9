// The game's state is the caption of the push button and nothing else; these
// are the four captions it can carry.
#pragma once

#include <QLatin1String>

// No game dealt yet in this run.
inline constexpr QLatin1String StateStart("Start");
// A game is being played: tiles slide.
inline constexpr QLatin1String StateDone("Done");
// Judged, or a demonstration has ended or been halted.
inline constexpr QLatin1String StateShow("Show");
// A demonstration is running.
inline constexpr QLatin1String StateStop("Stop");
