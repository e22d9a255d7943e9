#!/usr/bin/env bash
# Start-up time of the Windows game under Wine against the floor that Windows
# itself sets: a bare Win32 program with a menu bar and one label that does the
# system work the game does at start-up (bench_bare_window.exe, see its source),
# and the size of the game's executable.
#
#   [DPI=144] bash bench/windows/bench_startup_wine.sh [kavelin.exe] [bare.exe] [runs, default 10]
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
# The bare program's client area is the game's at every DPI, so both paint as many pixels.

set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
KAVELIN="$(realpath "${1:-$ROOT/build/windows/kavelin.exe}")"
BARE="$(realpath "${2:-$ROOT/build/windows/bench/windows/bench_bare_window.exe}")"
RUNS="${3:-10}"
WINE="${WINE:-/usr/lib/wine/wine64}"
WINESERVER="$(dirname "$WINE")/wineserver"
DPI="${DPI:-96}"
BENCH_PLATFORM="wine"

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

# shellcheck source=SCRIPTDIR/../startup/paired_startup_runs.sh
source "$ROOT/bench/startup/paired_startup_runs.sh"
LAUNCHER=("$WINE")
begin_benchmark
# Wine's server and its desktop process end before the display they draw on goes.
stop_wine_and_clean_up() {
    "$WINESERVER" -k 2>/dev/null || true
    "$WINESERVER" -w 2>/dev/null || true
    cleanup
}
trap stop_wine_and_clean_up EXIT
WINEPREFIX="$(dirname "$BARE")/wineprefix"
export WINEPREFIX
export WINEDEBUG=-all
# No downloads of .NET or HTML engines for a new prefix, and no entries in this machine's
# menus; whatever Wine writes for the desktop stays in the work folder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config"
start_xvfb

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "making the benchmark's Wine prefix $WINEPREFIX"
    "$WINE" wineboot -i >"$WORK/wineboot.log" 2>&1
    "$WINESERVER" -w
fi
"$WINESERVER" -k 2>/dev/null || true
"$WINESERVER" -w 2>/dev/null || true
# Now and then Wine's reg fails without a word while a server going down is still
# there (a benchmark's just before this one): it is tried again.
for attempt in 1 2 3; do
    if "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$DPI" \
        /f >/dev/null 2>"$WORK/reg.log"; then
        break
    fi
    if [ "$attempt" = 3 ]; then
        echo "Wine's reg could not set the DPI:" >&2
        cat "$WORK/reg.log" >&2
        exit 1
    fi
    "$WINESERVER" -w 2>/dev/null || true
done
"$WINESERVER" -w
# A server that stays when its last program ends: every run finds it running.
"$WINESERVER" -p

# The untimed first runs fill the page cache for both programs alike, start Wine's desktop
# process, and record the finished picture that the timed runs wait for.
untimed_runs "$KAVELIN" "$BARE"
echo "Xvfb $DISPLAY at $DPI dpi, $(basename "$WINE") $("$WINE" --version), $RUNS runs each," \
    "alternately; memory read ${IDLE_MS} ms after the paint"
timed_runs "$KAVELIN" "$BARE"
print_medians "exec of Wine"

# The processor time each program's own process had taken by its first whole picture: on a
# busy machine it moves far less than the wall-clock times, though the Wine server's and the
# X server's share is not in it.
for name in kavelin bare; do
    sed -n 's/.*cpu_ms=\([0-9-]*\).*/\1/p' "$WORK/$name.lines" >"$WORK/$name.cpu"
done
k_cpu="$(median "$WORK/kavelin.cpu" 1)"
b_cpu="$(median "$WORK/bare.cpu" 1)"
echo
printf '%-16s %12s\n' "processor ms" "median"
printf '%-16s %12.0f\n' kavelin "$k_cpu" bare "$b_cpu"
awk -v k="$k_cpu" -v b="$b_cpu" 'BEGIN { printf "%-16s %12.3f\n", "kavelin / bare", k / b }'

size="$(stat -c %s "$KAVELIN")"
echo
awk -v s="$size" -v name="$(basename "$KAVELIN")" 'BEGIN {
    printf "%s: %d bytes, %.1f KiB (%.1f %% of 1 MiB)\n", name, s, s / 1024, s * 100 / 1048576 }'
