#!/usr/bin/env bash
# Start-up time of the Windows game under Wine against the floor that Windows
# itself sets: a bare Win32 program with a menu bar and one label
# (bench_bare_window.exe), and the size of the game's executable.
#
#   bash bench/windows/bench_startup_wine.sh [kavelin.exe] [bare.exe] [runs, default 10]
#
# Defaults: build/windows/kavelin.exe and build/windows/bench/windows/bench_bare_window.exe,
# made by the Windows build:
#   cmake --preset windows && cmake --build --preset windows -j2 --target kavelin bench_bare_window
# The probe that times a program on the X server is the Linux benchmark's
# (bench/startup/startup_probe.cpp): taken from $PROBE, else from the Linux release build,
# else compiled here with g++ beside the bare program (needs libxcb1-dev and
# libxcb-damage0-dev). Needs Xvfb and Wine (wine64).
#
# Both programs run alternately, each once untimed first, under one private Xvfb and one
# Wine prefix of the benchmark's own (beside the bare program), whose Wine server stays up
# for the whole benchmark, so that no run pays for starting it. A run's clock starts right
# before Wine's exec and stops when the program's window on the X server shows the same
# picture as at the end of the untimed run, so Wine's own start counts for both programs
# alike. Passing the bare program twice checks the bench itself: the ratio comes out near 1.

set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
KAVELIN="$(realpath "${1:-$ROOT/build/windows/kavelin.exe}")"
BARE="$(realpath "${2:-$ROOT/build/windows/bench/windows/bench_bare_window.exe}")"
RUNS="${3:-10}"
WINE="${WINE:-/usr/lib/wine/wine64}"
WINESERVER="$(dirname "$WINE")/wineserver"
DPI="${DPI:-96}"
IDLE_MS=500

for program in "$KAVELIN" "$BARE"; do
    if [ ! -f "$program" ]; then
        echo "not found: $program" >&2
        exit 2
    fi
done
for tool in Xvfb "$WINE"; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing (Debian packages xvfb and wine64)" >&2
        exit 2
    }
done

# The probe: the Linux build's, or one of our own, rebuilt when its sources change.
probe_sources=("$ROOT/bench/startup/startup_probe.cpp" "$ROOT/bench/startup/window_image.cpp")
if [ -z "${PROBE:-}" ]; then
    PROBE="$ROOT/build/release/bench/startup/bench_startup_probe"
    if [ ! -x "$PROBE" ]; then
        PROBE="$(dirname "$BARE")/bench_startup_probe"
        if [ ! -x "$PROBE" ] || [ "${probe_sources[0]}" -nt "$PROBE" ] ||
            [ "${probe_sources[1]}" -nt "$PROBE" ]; then
            echo "compiling the start-up probe into $PROBE"
            g++ -std=c++20 -O2 -Wall -Wextra -o "$PROBE" "${probe_sources[@]}" -lxcb -lxcb-damage
        fi
    fi
fi

WORK="$(mktemp -d)"
XVFB_PID=""
WINEPREFIX="$(dirname "$BARE")/wineprefix"
export WINEPREFIX
export WINEDEBUG=-all
# No downloads of .NET or HTML engines for a new prefix, and no entries in this machine's
# menus; whatever Wine writes for the desktop stays in the work folder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config"
cleanup() {
    "$WINESERVER" -k 2>/dev/null || true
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

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "making the benchmark's Wine prefix $WINEPREFIX"
    "$WINE" wineboot -i >"$WORK/wineboot.log" 2>&1
    "$WINESERVER" -w
fi
"$WINESERVER" -k 2>/dev/null || true
"$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$DPI" /f >/dev/null
"$WINESERVER" -w
# A server that stays when its last program ends: every run finds it running.
"$WINESERVER" -p

# probe NAME PROGRAM [probe options]: one run, its figures as "paint map rss late".
probe() {
    local name="$1" program="$2" line
    shift 2
    if ! line="$("$PROBE" --idle-ms "$IDLE_MS" "$@" "$WINE" "$program" 2>>"$WORK/$name.log")"; then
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

# The untimed first runs fill the page cache for both programs alike, start Wine's desktop
# process, and record the finished picture that the timed runs wait for.
probe kavelin "$KAVELIN" --save-reference "$WORK/kavelin.ref" >/dev/null
probe bare "$BARE" --save-reference "$WORK/bare.ref" >/dev/null
echo "Xvfb $DISPLAY at $DPI dpi, $(basename "$WINE") $("$WINE" --version), $RUNS runs each," \
    "alternately; memory read ${IDLE_MS} ms after the paint"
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
    # Paired: the ratio of each run's two times.
    awk -v k="$kp" -v b="$bp" 'BEGIN { print k / b }' >>"$WORK/ratios"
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
paired="$(median "$WORK/ratios" 1)"

echo
echo "medians over $RUNS runs (time: exec of Wine to window mapped and painted;" \
    "memory: VmRSS when idle)"
printf '%-16s %12s %12s\n' "" "start-up ms" "RSS kB"
printf '%-16s %12.1f %12.0f\n' kavelin "$k_time" "$k_rss"
printf '%-16s %12.1f %12.0f\n' bare "$b_time" "$b_rss"
awk -v kt="$k_time" -v bt="$b_time" -v kr="$k_rss" -v br="$b_rss" 'BEGIN {
    printf "%-16s %12.3f %12.3f\n", "kavelin / bare", kt / bt, kr / br }'
printf '%-16s %12.3f\n' "median of pairs" "$paired"

size="$(stat -c %s "$KAVELIN")"
echo
awk -v s="$size" -v name="$(basename "$KAVELIN")" 'BEGIN {
    printf "%s: %d bytes, %.1f KiB (%.1f %% of 1 MiB)\n", name, s, s / 1024, s * 100 / 1048576 }'
