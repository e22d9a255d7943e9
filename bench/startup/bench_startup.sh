#!/usr/bin/env bash
# Start-up time and idle memory of the game against the floor that Qt itself sets:
# a bare Qt Widgets program with a menu bar and one label the size of the game's client
# area, with the game's title-bar hints (bench_bare_window), at the DPI that DPI names
# (Xft.dpi, 96 unless set).
#
#   [DPI=144] bash bench/startup/bench_startup.sh [kavelin-binary] [bare-binary] [runs, default 10]
#
# Defaults: build/release/src/qt/app/kavelin and build/release/bench/startup/bench_bare_window.
# The probe bench_startup_probe is taken from beside the bare binary (or from $PROBE); it is
# built with the project when libxcb1-dev and libxcb-damage0-dev are installed. Needs Xvfb.
# Build first, e.g.:
#   cmake --build build/release -j2 --target kavelin bench_bare_window bench_startup_probe
#
# Both programs run alternately, each once untimed first, under one private Xvfb. A run's
# clock starts right before the program's exec and stops when its window on the X server
# shows the same picture as at the end of the untimed run (watched through the server's
# damage events, no polling); its memory is VmRSS from /proc once the window has been idle
# for 500 ms. Passing the bare binary twice checks the bench itself: the ratios come out
# near 1.

set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
KAVELIN="${1:-$ROOT/build/release/src/qt/app/kavelin}"
BARE="${2:-$ROOT/build/release/bench/startup/bench_bare_window}"
RUNS="${3:-10}"
PROBE="${PROBE:-$(dirname "$BARE")/bench_startup_probe}"
DPI="${DPI:-96}"
BENCH_PLATFORM="qt-x11"

for program in "$KAVELIN" "$BARE" "$PROBE"; do
    if [ ! -x "$program" ]; then
        echo "not found or not executable: $program" >&2
        exit 2
    fi
done
for tool in Xvfb xrdb; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing (Debian packages xvfb and x11-xserver-utils)" >&2
        exit 2
    }
done

# shellcheck source=SCRIPTDIR/paired_startup_runs.sh
source "$ROOT/bench/startup/paired_startup_runs.sh"
LAUNCHER=()
begin_benchmark
start_xvfb
# The screen's logical resolution as a desktop sets it, which Qt on X11 reads for both
# programs; above 96 it is their device pixel ratio.
printf 'Xft.dpi:\t%s\n' "$DPI" | xrdb -nocpp -merge
# The same environment for both programs, whatever the caller's shell holds.
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The untimed first runs fill the page cache and the font cache for both programs alike
# and record the finished picture that the timed runs wait for.
untimed_runs "$KAVELIN" "$BARE"
echo "Xvfb $DISPLAY at $DPI dpi, $RUNS runs each, alternately; memory read ${IDLE_MS} ms after the paint"
timed_runs "$KAVELIN" "$BARE"
print_medians exec
