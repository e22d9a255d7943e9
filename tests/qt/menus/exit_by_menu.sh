#!/bin/bash
# The real program under a private Xvfb: a player opens the Game menu with the
# mouse and clicks Exit, once right after start-up and once while a solution
# is being shown; each time the process must end by itself with status 0.
# Usage: exit_by_menu.sh PATH-TO-KAVELIN. Needs Xvfb, xdotool and ImageMagick.
set -uo pipefail

PROGRAM="${1:?usage: $0 path-to-kavelin}"
# shellcheck source=SCRIPTDIR/../../tools/xsession.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession.sh"
require_tools Xvfb xdotool import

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
    "$PROGRAM" >"$GAME_LOG" 2>&1 &
    GAME_PID=$!
    MAIN="$(await xdotool search --onlyvisible --all --pid "$GAME_PID" --name '^Kavelin!$')" ||
        fail "the main window did not appear"
    MAIN="${MAIN%%$'\n'*}"
    measure_main
}

choose_game_exit() {
    open_game_menu
    local menu
    menu="$(await other_windows "$MAIN")" || fail "the Game menu did not open"
    click_exit_in "${menu%%$'\n'*}"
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
    if [ -s "$GAME_LOG" ]; then
        echo "$1: the program wrote:" >&2
        cat "$GAME_LOG" >&2
    fi
    echo "$1: ended with status 0"
}

start_xvfb 60 89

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
