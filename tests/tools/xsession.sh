# What the scripts that drive the real program under a private Xvfb share:
# the work directory and its clean-up, the X server, and the player's view of
# the main window. Sourced, not run: sourcing makes the work directory WORK,
# which goes, with the X server and the game, when the script ends. The script
# sets GAME_PID when it starts the game and MAIN once it has found the main
# window.
# shellcheck shell=bash

# require_tools TOOL...: ends the script with status 2 (not a failure of the
# game) when one of them is missing.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || {
            echo "missing tool: $tool" >&2
            exit 2
        }
    done
}

WORK="$(mktemp -d)"
XVFB_PID=""
GAME_PID=""
cleanup() {
    # A child forked just before a signal carries this trap until it execs.
    [ "$BASHPID" = "$$" ] || return 0
    for pid in $GAME_PID $XVFB_PID; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# What the game prints goes to GAME_LOG. A failure report gives the reason,
# what the game printed, and the name of a picture of the whole screen as it
# was when the script gave up, kept in KEEP_IN (a script may set it before
# sourcing this; by default the working directory, under ctest the test's
# build folder).
GAME_LOG="$WORK/game.log"
KEEP_IN="${KEEP_IN:-$PWD}"

# What a script adds to a failure report, after the reason.
after_failure() { :; }

keep_screen() {
    local picture
    [ -n "$XVFB_PID" ] || return 0
    command -v import >/dev/null || {
        echo "no picture of the screen: import is missing" >&2
        return 0
    }
    picture="$KEEP_IN/$(basename "$0" .sh)-$$.png"
    if import -window root "$picture" 2>/dev/null; then
        echo "the screen when the script gave up: $picture" >&2
    else
        echo "no picture of the screen could be kept" >&2
    fi
}

fail() {
    echo "FAIL: $*" >&2
    # Before anything else: the screen may still change.
    keep_screen
    if [ -s "$GAME_LOG" ]; then
        echo "the program printed:" >&2
        cat "$GAME_LOG" >&2
    else
        echo "the program printed nothing" >&2
    fi
    after_failure
    exit 1
}

# start_xvfb FIRST LAST: a display of our own between :FIRST and :LAST. Other
# tests run their servers at the same time, so a number counts as ours only
# once the server holding its lock is ours. The Qt programs started after it
# use that display, at 96 dpi and unscaled.
start_xvfb() {
    local n
    for n in $(seq "$1" "$2"); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -dpi 96 -noreset -nolisten tcp \
            >"$WORK/xvfb.log" 2>&1 &
        XVFB_PID=$!
        for _ in $(seq 100); do
            kill -0 "$XVFB_PID" 2>/dev/null || break
            if [ -S "/tmp/.X11-unix/X$n" ] &&
                [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$XVFB_PID" ]; then
                export DISPLAY=":$n"
                export QT_QPA_PLATFORM=xcb
                export XDG_RUNTIME_DIR="$WORK/runtime"
                mkdir -m 700 "$XDG_RUNTIME_DIR"
                unset QT_SCALE_FACTOR
                return 0
            fi
            sleep 0.1
        done
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
        XVFB_PID=""
    done
    fail "no free display between :$1 and :$2"
}

# other_windows [ID...]: the visible windows of the game other than the ones
# given.
other_windows() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
        [[ " $* " == *" $id "* ]] || echo "$id"
    done
}

# Geometry of a window as WINDOW, X, Y, WIDTH and HEIGHT.
geometry_of() {
    unset WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
}

# A left click at (x, y) inside a window.
click_in() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# measure_main: MAIN_WIDTH, MAIN_HEIGHT and MENU_HEIGHT of the main window.
# Its layout is drawn for a client area of 427 x 568 units below the menu
# bar, which takes what the window has above that; a unit is MAIN_WIDTH / 427
# pixels.
measure_main() {
    geometry_of "$MAIN"
    MAIN_WIDTH=$WIDTH
    # shellcheck disable=SC2034 # for the scripts that take whole pictures
    MAIN_HEIGHT=$HEIGHT
    MENU_HEIGHT=$((HEIGHT - WIDTH * 568 / 427))
    [ "$MENU_HEIGHT" -gt 8 ] || fail "no room for a menu bar in ${WIDTH}x${HEIGHT}"
}

# Pixels in the main window of a place given in layout units.
x_of() { echo $((MAIN_WIDTH * $1 / 427)); }
y_of() { echo $((MENU_HEIGHT + MAIN_WIDTH * $1 / 427)); }

# The middle of the push button, whose box is 321, 529, 94 x 31 units.
click_button() {
    click_in "$MAIN" "$(x_of 368)" "$(y_of 544)"
}

# Game is the menu bar's first title; its menu holds New and Exit, one above
# the other, so Exit fills the lower half of the popup. The script waits for
# the menu to open between the two, each in its own way.
open_game_menu() {
    click_in "$MAIN" 14 $((MENU_HEIGHT / 2))
}
click_exit_in() {
    geometry_of "$1"
    click_in "$1" $((WIDTH / 2)) $((HEIGHT * 3 / 4))
}
