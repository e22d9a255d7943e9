#!/bin/bash
# The real program under a private Xvfb with a D-Bus session and an
# accessibility bus of its own, played through AT-SPI by play_by_atspi.py.
# Usage: play_by_atspi.sh PATH-TO-KAVELIN PYTHON3 [LINGUIST-FILE]. PYTHON3 must
# bring pyatspi (Debian's python3 with python3-pyatspi); needs Xvfb, dbus-daemon
# and setsid, and ImageMagick for the picture a failing run keeps. With a
# Linguist file the game is played in its language, which the environment must
# ask for.
set -uo pipefail

PROGRAM="${1:?usage: $0 path-to-kavelin python3}"
PYTHON="${2:?usage: $0 path-to-kavelin python3}"
TEXTS="${3:-}"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=SCRIPTDIR/../../tools/xsession.sh
source "$HERE/../../tools/xsession.sh"
require_tools Xvfb dbus-daemon setsid "$PYTHON"
"$PYTHON" -c 'import pyatspi' 2>/dev/null || {
    echo "missing: pyatspi for $PYTHON" >&2
    exit 2
}

start_xvfb 100 129
# The accessibility bus keeps the desktop setting that switches accessibility
# on in GSettings; in memory, it goes with the session and leaves the user's
# settings as they were.
export GSETTINGS_BACKEND=memory

# The session bus with all it starts (the accessibility bus and its registry),
# and the player with the game, each run in a process group of their own that
# goes as a whole when the script ends, also when it is stopped from outside.
BUS_GROUP=""
PLAYER_GROUP=""
stop_groups() {
    local group
    for group in $PLAYER_GROUP $BUS_GROUP; do
        kill -- "-$group" 2>/dev/null
    done
}
trap 'stop_groups; cleanup' EXIT

# Started in the background of a script, setsid is no group leader and so
# execs in place: the process it leaves is the leader of the new group.
setsid dbus-daemon --session --nofork --print-address=1 >"$WORK/bus-address" 2>"$WORK/bus.log" &
BUS_GROUP=$!
for _ in $(seq 100); do
    [ -s "$WORK/bus-address" ] && break
    sleep 0.1
done
[ -s "$WORK/bus-address" ] || fail "the session bus did not start"
DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$WORK/bus-address")"
export DBUS_SESSION_BUS_ADDRESS

# A player that fails leaves the game on the screen for the failure report;
# it goes with the player's group.
setsid "$PYTHON" "$HERE/play_by_atspi.py" "$PROGRAM" "$GAME_LOG" $TEXTS &
PLAYER_GROUP=$!
wait "$PLAYER_GROUP" || fail "the game could not be played through AT-SPI"
