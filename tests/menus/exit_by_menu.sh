#!/bin/bash
# The real program under a private Xvfb: a player opens the Game menu with the
# mouse and clicks Exit, once right after start-up and once while a solution
# is being shown; each time the process must end by itself with status 0.
# Usage: exit_by_menu.sh PATH-TO-KAVELIN. Needs Xvfb, xdotool and ImageMagick.
set -uo pipefail

PROGRAM="${1:?usage: $0 path-to-kavelin}"
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || {
        echo "missing tool: $tool" >&2
        exit 2
    }
done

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

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A display of our own; other tests run their servers at the same time, so a
# number counts as ours only once the server holding its lock is ours.
start_xvfb() {
    local n
    for n in $(seq 60 89); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -dpi 96 -noreset -nolisten tcp \
            >"$WORK/xvfb.log" 2>&1 &
        XVFB_PID=$!
        for _ in $(seq 100); do
            kill -0 "$XVFB_PID" 2>/dev/null || break
            if [ -S "/tmp/.X11-unix/X$n" ] &&
                [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$XVFB_PID" ]; then
                export DISPLAY=":$n"
                return 0
            fi
            sleep 0.1
        done
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
        XVFB_PID=""
    done
    fail "no free display between :60 and :89"
}

# Polls a command until it prints something; prints that. Gives up after
# about ten seconds.
await() {
    local out
    for _ in $(seq 100); do
        out="$("$@" 2>/dev/null)"
        if [ -n "$out" ]; then
            echo "$out"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The visible windows of the game other than the ones given.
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

picture_of() {
    import -window "$1" rgb:- 2>/dev/null | md5sum
}

# The picture once the window has finished repainting.
settled_picture_of() {
    local last now
    last="$(picture_of "$1")"
    for _ in $(seq 50); do
        sleep 0.2
        now="$(picture_of "$1")"
        [ "$now" = "$last" ] && break
        last="$now"
    done
    echo "$last"
}

start_game() {
    "$PROGRAM" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    MAIN="$(await xdotool search --onlyvisible --all --pid "$GAME_PID" --name '^Kavelin!$')" ||
        fail "the main window did not appear"
    MAIN="${MAIN%%$'\n'*}"
    geometry_of "$MAIN"
    # The window's layout is drawn for a client area of 427 x 568 units; the
    # menu bar takes what the window has above it.
    MAIN_WIDTH=$WIDTH
    MENU_HEIGHT=$((HEIGHT - WIDTH * 568 / 427))
    [ "$MENU_HEIGHT" -gt 8 ] || fail "no room for a menu bar in ${WIDTH}x${HEIGHT}"
}

# The middle of the push button, whose box is 321, 529, 94 x 31 units.
click_button() {
    click_in "$MAIN" $((MAIN_WIDTH * 368 / 427)) $((MENU_HEIGHT + MAIN_WIDTH * 544 / 427))
}

# Game is the menu bar's first title; its menu holds New and Exit, one above
# the other, so Exit fills the lower half of the popup.
choose_game_exit() {
    click_in "$MAIN" 14 $((MENU_HEIGHT / 2))
    local menu
    menu="$(await other_windows "$MAIN")" || fail "the Game menu did not open"
    menu="${menu%%$'\n'*}"
    geometry_of "$menu"
    click_in "$menu" $((WIDTH / 2)) $((HEIGHT * 3 / 4))
}

# Waits for the game to end by itself; a game that is still there after
# twenty seconds fails, which only keeps a failing run from hanging.
expect_clean_end() {
    local timer ended status
    sleep 20 &
    timer=$!
    wait -n -p ended "$GAME_PID" "$timer"
    status=$?
    if [ "$ended" = "$timer" ]; then
        fail "$1: the program was still running after Game > Exit"
    fi
    GAME_PID=""
    kill -KILL "$timer" 2>/dev/null
    wait "$timer" 2>/dev/null
    [ "$status" -eq 0 ] || fail "$1: the program ended with status $status"
    if [ -s "$WORK/game.log" ]; then
        echo "$1: the program wrote:" >&2
        cat "$WORK/game.log" >&2
    fi
    echo "$1: ended with status 0"
}

start_xvfb
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_SCALE_FACTOR

# Right after start-up.
start_game
choose_game_exit
expect_clean_end "right after start-up"

# During a demonstration: Start deals, Done brings the verdict (closed with
# Return), Show starts the replay, whose first steps change the board.
start_game
click_button
click_button
VERDICT="$(await other_windows "$MAIN")" || fail "no verdict after Done"
VERDICT="${VERDICT%%$'\n'*}"
xdotool windowfocus --sync "$VERDICT" key Return
for _ in $(seq 100); do
    [ -z "$(other_windows "$MAIN")" ] && break
    sleep 0.1
done
[ -z "$(other_windows "$MAIN")" ] || fail "the verdict did not close"
BEFORE="$(settled_picture_of "$MAIN")"
click_button
changed_from() {
    local now
    now="$(picture_of "$MAIN")"
    [ "$now" != "$1" ] && echo "$now"
}
STOP="$(await changed_from "$BEFORE")" || fail "Show changed nothing"
await changed_from "$STOP" >/dev/null || fail "the demonstration moved no tile"
choose_game_exit
expect_clean_end "during a demonstration"
