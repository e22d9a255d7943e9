#!/bin/bash
# The real program played with Debian's screen reader, Orca, keys only, on a
# private Xvfb and D-Bus session: play_by_orca.py drives it and hears what
# Orca says through Orca's debug log.
# Usage: play_by_orca.sh PATH-TO-KAVELIN PYTHON3 OUTPUT-DIR. A failing run
# keeps a screenshot in OUTPUT-DIR. Needs Xvfb, dbus-run-session, setsid,
# xdotool, xset, ImageMagick's import, metacity, orca and speech-dispatcher.
set -uo pipefail

PROGRAM="${1:?usage: $0 path-to-kavelin python3 output-dir}"
PYTHON="${2:?usage: $0 path-to-kavelin python3 output-dir}"
OUTPUT="${3:?usage: $0 path-to-kavelin python3 output-dir}"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=SCRIPTDIR/../../tools/xsession.sh
source "$HERE/../../tools/xsession.sh"
require_tools Xvfb dbus-run-session dbus-update-activation-environment setsid xdotool xset import \
    metacity orca speech-dispatcher gsettings /usr/libexec/at-spi-bus-launcher "$PYTHON"
"$PYTHON" -c 'import pyatspi' 2>/dev/null || {
    echo "missing: pyatspi for $PYTHON" >&2
    exit 2
}

start_xvfb 130 159
mkdir -p "$OUTPUT"

# The session bus with all it starts, and the player with everything it
# starts, are one process group that goes as a whole when the script ends,
# also when it is stopped from outside.
SESSION_GROUP=""
stop_session() {
    [ -n "$SESSION_GROUP" ] && kill -- "-$SESSION_GROUP" 2>/dev/null
}
trap 'stop_session; cleanup' EXIT

# Started in the background of a script, setsid is no group leader and so
# execs in place: the process it leaves is the leader of the new group.
setsid dbus-run-session -- "$PYTHON" "$HERE/play_by_orca.py" "$PROGRAM" "$WORK" "$OUTPUT" &
SESSION_GROUP=$!
wait "$SESSION_GROUP" || fail "the game could not be played with Orca"
