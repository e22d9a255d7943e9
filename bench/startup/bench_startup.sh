#!/usr/bin/env bash
# Start-up time and idle memory of the game against the floor that Qt itself sets:
# a bare Qt Widgets program with a menu bar and one label (bench_bare_window).
#
#   bash bench/startup/bench_startup.sh [kavelin-binary] [bare-binary] [runs, default 10]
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
IDLE_MS=500

for program in "$KAVELIN" "$BARE" "$PROBE"; do
    if [ ! -x "$program" ]; then
        echo "not found or not executable: $program" >&2
        exit 2
    fi
done
command -v Xvfb >/dev/null || {
    echo "Xvfb is missing (Debian package xvfb)" >&2
    exit 2
}

WORK="$(mktemp -d)"
XVFB_PID=""
cleanup() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A display of our own, so that nothing else draws on the server while we measure.
start_xvfb() {
    local n
    for n in 90 91 92 93 94 95 96 97 98 99; do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -noreset -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
        XVFB_PID=$!
        for _ in $(seq 50); do
            if [ -S "/tmp/.X11-unix/X$n" ]; then
                DISPLAY=":$n"
                return 0
            fi
            kill -0 "$XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    done
    echo "no free display between :90 and :99" >&2
    return 1
}
start_xvfb
export DISPLAY
# The same environment for both programs, whatever the caller's shell holds.
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# probe NAME BINARY [probe options]: one run, its figures as "paint map rss late".
probe() {
    local name="$1" binary="$2" line
    shift 2
    if ! line="$("$PROBE" --idle-ms "$IDLE_MS" "$@" "$binary" 2>>"$WORK/$name.log")"; then
        echo "the run of $name failed; its output:" >&2
        tail -n 20 "$WORK/$name.log" >&2
        return 1
    fi
    echo "$line" >>"$WORK/$name.lines"
    echo "$line" | sed -E 's/.*map_ms=([^ ]+) paint_ms=([^ ]+) rss_kb=([^ ]+) late_changes=([^ ]+).*/\2 \1 \3 \4/'
}

describe() {
    local name="$1" header
    header="$(head -n 1 "$WORK/$name.ref")"
    printf '%-8s window "%s", %s x %s pixels\n' "$name" \
        "$(sed -n 's/.*title=//p' "$WORK/$name.lines" | head -n 1)" \
        "$(echo "$header" | cut -d' ' -f2)" "$(echo "$header" | cut -d' ' -f3)"
}

# The untimed first runs fill the page cache and the font cache for both programs alike
# and record the finished picture that the timed runs wait for.
probe kavelin "$KAVELIN" --save-reference "$WORK/kavelin.ref" >/dev/null
probe bare "$BARE" --save-reference "$WORK/bare.ref" >/dev/null
echo "Xvfb $DISPLAY, $RUNS runs each, alternately; memory read ${IDLE_MS} ms after the paint"
describe kavelin
describe bare
: >"$WORK/kavelin.lines"
: >"$WORK/bare.lines"

echo
printf '%4s | %10s %8s %9s %5s | %10s %8s %9s %5s\n' run "kavelin ms" "map ms" "RSS kB" late \
    "bare ms" "map ms" "RSS kB" late
for run in $(seq "$RUNS"); do
    k_figures="$(probe kavelin "$KAVELIN" --reference "$WORK/kavelin.ref")" || exit 1
    b_figures="$(probe bare "$BARE" --reference "$WORK/bare.ref")" || exit 1
    read -r kp km kr kl <<<"$k_figures"
    read -r bp bm br bl <<<"$b_figures"
    printf '%4d | %10.1f %8.1f %9d %5d | %10.1f %8.1f %9d %5d\n' "$run" "$kp" "$km" "$kr" "$kl" \
        "$bp" "$bm" "$br" "$bl"
    echo "$kp $kr" >>"$WORK/kavelin.figures"
    echo "$bp $br" >>"$WORK/bare.figures"
done

# median FILE COLUMN
median() {
    cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 }
        END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
k_time="$(median "$WORK/kavelin.figures" 1)"
k_rss="$(median "$WORK/kavelin.figures" 2)"
b_time="$(median "$WORK/bare.figures" 1)"
b_rss="$(median "$WORK/bare.figures" 2)"

echo
echo "medians over $RUNS runs (time: exec to window mapped and painted; memory: VmRSS when idle)"
printf '%-16s %12s %12s\n' "" "start-up ms" "RSS kB"
printf '%-16s %12.1f %12.0f\n' kavelin "$k_time" "$k_rss"
printf '%-16s %12.1f %12.0f\n' bare "$b_time" "$b_rss"
awk -v kt="$k_time" -v bt="$b_time" -v kr="$k_rss" -v br="$b_rss" 'BEGIN {
    printf "%-16s %12.3f %12.3f\n", "kavelin / bare", kt / bt, kr / br }'
