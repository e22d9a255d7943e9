#!/bin/bash
# The real program under a private Xvfb with a D-Bus session and an
# accessibility bus of its own, played through AT-SPI by play_by_atspi.py.
# Usage: play_by_atspi.sh PATH-TO-KAVELIN PYTHON3. PYTHON3 must bring pyatspi
# (Debian's python3 with python3-pyatspi); needs Xvfb and dbus-run-session.
set -uo pipefail

PROGRAM="${1:?usage: $0 path-to-kavelin python3}"
PYTHON="${2:?usage: $0 path-to-kavelin python3}"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=SCRIPTDIR/../tools/xsession.sh
source "$HERE/../tools/xsession.sh"
require_tools Xvfb dbus-run-session "$PYTHON"
"$PYTHON" -c 'import pyatspi' 2>/dev/null || {
    echo "missing: pyatspi for $PYTHON" >&2
    exit 2
}

after_failure() {
    if [ -s "$WORK/game.log" ]; then
        echo "the program wrote:" >&2
        cat "$WORK/game.log" >&2
    fi
}

start_xvfb 100 129
# The accessibility bus keeps the desktop setting that switches accessibility
# on in GSettings; in memory, it goes with the session and leaves the user's
# settings as they were.
export GSETTINGS_BACKEND=memory
dbus-run-session -- "$PYTHON" "$HERE/play_by_atspi.py" "$PROGRAM" "$WORK/game.log" ||
    fail "the game could not be played through AT-SPI"
