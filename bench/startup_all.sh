#!/usr/bin/env bash
# Every start-up figure of the three front ends in one go, in one table: the Qt game on
# X11 at 96 and 144 PPI (bench/startup/bench_startup.sh), the Windows game under Wine at
# 96, 120 and 144 DPI (bench/windows/bench_startup_wine.sh), and the web page's first
# paint and first answer (bench/web/bench_web.py), each against its floor.
#
#   bash bench/startup_all.sh [runs, default 15]
#
# Uses the builds the README names: build/release (the game, bench_bare_window and
# bench_startup_probe), build/windows (kavelin.exe and bench_bare_window.exe) and
# build/web (the site); a platform whose build is missing is named and left out. Each
# benchmark's own output is kept in a folder printed at the end.
#
# A row gives the medians of the game's and of the floor's start-up in ms, their ratio,
# the median of the pairs (each game run against the floor's run beside it: this is
# the figure that decides, since what the machine does meanwhile weighs on both) and the
# spread, the middle half of the pairs' ratios (first to third quartile). The last column
# is the median of the pairs of each program's own processor time by its first picture
# (Qt and Wine), which a busy machine moves far less than the times.

set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
RUNS="${1:-15}"
LOGS="$(mktemp -d -t kavelin-startup-XXXXXX)"
export KAVELIN_BENCH_SUMMARY="$LOGS/summary"
: >"$KAVELIN_BENCH_SUMMARY"
missing=()

# run NAME COMMAND...: one benchmark, its output kept; a failure is named, not fatal.
run() {
    local name="$1"
    shift
    echo "running $name" >&2
    if ! "$@" >"$LOGS/$name.log" 2>&1; then
        echo "  $name failed; see $LOGS/$name.log" >&2
        missing+=("$name (failed)")
    fi
}

if [ -x "$ROOT/build/release/src/qt/app/kavelin" ] &&
    [ -x "$ROOT/build/release/bench/startup/bench_bare_window" ] &&
    [ -x "$ROOT/build/release/bench/startup/bench_startup_probe" ]; then
    for dpi in 96 144; do
        DPI=$dpi run "qt-x11-$dpi" bash "$ROOT/bench/startup/bench_startup.sh" "" "" "$RUNS"
    done
else
    missing+=("qt-x11: no release build in build/release (cmake --preset release && cmake --build --preset release)")
fi

if [ -f "$ROOT/build/windows/kavelin.exe" ] &&
    [ -f "$ROOT/build/windows/bench/windows/bench_bare_window.exe" ]; then
    for dpi in 96 120 144; do
        DPI=$dpi run "wine-$dpi" bash "$ROOT/bench/windows/bench_startup_wine.sh" "" "" "$RUNS"
    done
else
    missing+=("wine: no Windows build in build/windows (cmake --preset windows && cmake --build --preset windows)")
fi

if [ -f "$ROOT/build/web/site/index.html" ]; then
    run web env PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$ROOT/bench/web/bench_web.py" \
        --site "$ROOT/build/web/site" --runs "$RUNS" --start-up-only \
        --summary "$KAVELIN_BENCH_SUMMARY"
else
    missing+=("web: no web build in build/web (cmake --preset web && cmake --build --preset web)")
fi

echo
echo "start-up against the floor, $RUNS pairs a row; times in ms; goal: median of pairs <= 1.05"
awk 'BEGIN {
        printf "%-18s %4s %9s %9s %7s %7s  %-13s %9s\n", "platform", "DPI", "game", "floor",
            "ratio", "pairs", "spread", "cpu pairs"
    }
    {
        printf "%-18s %4s %9.1f %9.1f %7.3f %7.3f  %.3f-%.3f   %9s%s\n", $1, $2, $3, $4,
            $3 / $4, $5, $6, $7, ($8 == "nan" ? "-" : sprintf("%.3f", $8)),
            ($5 <= 1.05 ? "" : "  over")
    }' "$KAVELIN_BENCH_SUMMARY"
for each in "${missing[@]}"; do
    echo "left out: $each"
done
echo "each benchmark's output: $LOGS"
