#!/bin/bash
# A whole game of the real program under valgrind's memcheck, on a private
# Xvfb: Start deals, four tiles slide round the corner block, Done brings the
# verdict (closed with Return), Show replays the solution at the default pace
# until the board is ordered, and Game > Exit ends the program. Passes when
# the program ends by itself with status 0 and memcheck found no error and
# nothing definitely lost, apart from the third-party reports that
# memcheck.supp names.
# Usage: memcheck_game.sh PATH-TO-KAVELIN [DIRECTORY]. A failing run keeps
# its last pictures of the window in a new folder in DIRECTORY (default: the
# temporary directory) and names it. Needs Xvfb, xdotool, ImageMagick and
# valgrind.
set -uo pipefail

PROGRAM="${1:?usage: $0 path-to-kavelin [directory]}"
KEEP_IN="${2:-${TMPDIR:-/tmp}}"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=SCRIPTDIR/../../tools/xsession.sh
source "$HERE/../../tools/xsession.sh"
require_tools Xvfb xdotool import valgrind

# Distinct from any status the game itself returns.
VALGRIND_FOUND=99
# Everything under valgrind is some twenty times slower; these bound the
# waits so that a failing run ends, they do not measure anything.
START_SECONDS=180
STEP_SECONDS=60
DEMONSTRATION_SECONDS=300
EXIT_SECONDS=300

# A failure report names the folder that keeps the last pictures taken, as
# PNG files, and ends with what memcheck said.
after_failure() {
    keep_pictures
    [ -s "$WORK/valgrind.log" ] && cat "$WORK/valgrind.log" >&2
}

keep_pictures() {
    local kept raw
    compgen -G "$WORK/*.rgb" >/dev/null || return 0
    kept="$(mktemp -d "$KEEP_IN/memcheck_game.XXXXXX")" || return 0
    for raw in "$WORK"/*.rgb; do
        convert -size "$(cat "${raw%.rgb}.size")" -depth 8 "rgb:$raw" \
            "$kept/$(basename "${raw%.rgb}").png" 2>/dev/null
    done
    [ -e "$kept/ordered.png" ] && [ -e "$kept/board.png" ] &&
        compare "$kept/ordered.png" "$kept/board.png" "$kept/board-differences.png" 2>/dev/null
    echo "the last pictures taken are kept in $kept" >&2
}

# await SECONDS COMMAND...: polls the command until it prints something, and
# prints that.
await() {
    local seconds="$1" out end
    shift
    end=$((SECONDS + seconds))
    while [ "$SECONDS" -le "$end" ]; do
        kill -0 "$GAME_PID" 2>/dev/null || return 1
        out="$("$@" 2>/dev/null)"
        if [ -n "$out" ]; then
            echo "$out"
            return 0
        fi
        sleep 0.2
    done
    return 1
}

no_other_window() {
    [ -z "$(other_windows "$MAIN")" ] && echo none
}

# capture NAME WIDTH HEIGHT [LEFT TOP]: the window, or the part of it whose
# top left corner lies at LEFT, TOP, into $WORK/NAME.rgb; prints its MD5 sum.
# Prints nothing when import failed or gave less than asked, as it may while
# the machine is loaded: the sum of a missing picture would pass for a change.
capture() {
    local raw="$WORK/$1.rgb" crop=()
    [ $# -eq 5 ] && crop=(-crop "${2}x${3}+${4}+${5}")
    rm -f "$raw"
    import -window "$MAIN" "${crop[@]}" -depth 8 "rgb:$raw" 2>/dev/null || return 0
    [ "$(stat -c %s "$raw" 2>/dev/null)" = $(($2 * $3 * 3)) ] || {
        rm -f "$raw"
        return 0
    }
    echo "${2}x${3}" >"$WORK/$1.size"
    md5sum <"$raw"
}

picture() {
    capture window "$MAIN_WIDTH" "$MAIN_HEIGHT"
}

# board_picture [NAME]: the board alone; its sixteen shapes span 15, 112 to
# 415, 512 units.
board_picture() {
    local left top
    left=$(x_of 15)
    top=$(y_of 112)
    capture "${1:-board}" $(($(x_of 415) - left)) $(($(y_of 512) - top)) "$left" "$top"
}

# rgb_at NAME X Y: the colour of a pixel, in units of the board, in the last
# board picture NAME, as three decimal numbers.
rgb_at() {
    local width x y rgb
    width="$(cut -dx -f1 "$WORK/$1.size")"
    x=$(($(x_of "$2") - $(x_of 15)))
    y=$(($(y_of "$3") - $(y_of 112)))
    read -r -a rgb < <(od -An -tu1 -N3 -j $(((y * width + x) * 3)) "$WORK/$1.rgb")
    echo "${rgb[*]}"
}

# The two labels above the board, 15, 64 to 415, 89 units: the deal writes
# the one, Show and every step the other. Unlike the whole window they do not
# change when the pointer passes over the button.
labels_picture() {
    local left top
    left=$(x_of 15)
    top=$(y_of 64)
    capture labels $(($(x_of 415) - left)) $(($(y_of 89) - top)) "$left" "$top"
}

# changed_from PICTURE-FUNCTION BEFORE: prints the picture once it differs.
changed_from() {
    local now
    now="$("$1")"
    [ "$now" != "$2" ] && echo "$now"
}

# Clicks the tile text of (row, column) and waits for the board to change.
slide() {
    local before
    before="$(board_picture)"
    click_in "$MAIN" "$(x_of $((65 + 100 * ($2 - 1))))" "$(y_of $((162 + 100 * ($1 - 1))))"
    await "$STEP_SECONDS" changed_from board_picture "$before" >/dev/null ||
        fail "the tile at ($1, $2) did not slide"
}

# The ordered board is on view and the window has stopped changing: three
# seconds are six steps at the default pace.
demonstration_over() {
    local now
    [ "$(board_picture)" = "$ORDERED" ] || return 0
    now="$(picture)"
    sleep 3
    [ "$(board_picture)" = "$ORDERED" ] && [ "$(picture)" = "$now" ] && echo over
}

start_xvfb 70 99

valgrind --tool=memcheck --error-exitcode="$VALGRIND_FOUND" \
    --child-silent-after-fork=yes \
    --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
    --suppressions="$HERE/memcheck.supp" --gen-suppressions=all --num-callers=40 \
    --log-file="$WORK/valgrind.log" "$PROGRAM" >"$GAME_LOG" 2>&1 &
GAME_PID=$!

MAIN="$(await "$START_SECONDS" xdotool search --onlyvisible --all --pid "$GAME_PID" \
    --name '^Kavelin!$')" || fail "the main window did not appear"
MAIN="${MAIN%%$'\n'*}"
measure_main

# Before the first deal the board shows the ordered layout: fifteen yellow
# tiles and the white free cell at the bottom right. Under valgrind the
# window can stay unpainted, and so unchanging, for seconds after it has
# appeared; the picture of the ordered board counts once those colours are on
# view, in the bottom left corner of every cell, below its number, and the
# window has then held still for a second. Prints the board's picture.
ordered_on_view() {
    local board before row col colour
    board="$(board_picture ordered)"
    [ -n "$board" ] || return 0
    for row in 1 2 3 4; do
        for col in 1 2 3 4; do
            colour="255 255 0"
            [ "$row$col" = 44 ] && colour="255 255 255"
            [ "$(rgb_at ordered $((100 * col - 80)) $((100 * row + 107)))" = "$colour" ] || return 0
        done
    done
    before="$(picture)"
    sleep 1
    [ -n "$before" ] && [ "$(picture)" = "$before" ] &&
        [ "$(board_picture ordered)" = "$board" ] && echo "$board"
}
ORDERED="$(await "$START_SECONDS" ordered_on_view)" || fail "the window did not show the ordered board"
echo "window up after $SECONDS s"

# Start deals: "Maximum moves: " gets its number.
BEFORE="$(labels_picture)"
click_button
await "$STEP_SECONDS" changed_from labels_picture "$BEFORE" >/dev/null || fail "Start dealt nothing"
echo "dealt"

# Every deal leaves the free cell at the bottom right: this walks it round
# the 2 x 2 block above and left of it and back.
slide 4 3
slide 3 3
slide 3 4
slide 4 4
echo "four tiles slid"

click_button
VERDICT="$(await "$STEP_SECONDS" other_windows "$MAIN")" || fail "no verdict after Done"
VERDICT="${VERDICT%%$'\n'*}"
xdotool windowfocus --sync "$VERDICT" key Return
await "$STEP_SECONDS" no_other_window >/dev/null || fail "the verdict did not close"
echo "verdict shown and closed with Return"

BEFORE="$(labels_picture)"
click_button
await "$STEP_SECONDS" changed_from labels_picture "$BEFORE" >/dev/null || fail "Show changed nothing"
SHOWN=$SECONDS
await "$DEMONSTRATION_SECONDS" demonstration_over >/dev/null ||
    fail "the demonstration did not end at the ordered board"
echo "the demonstration ended at the ordered board within $((SECONDS - SHOWN)) s"

open_game_menu
MENU="$(await "$STEP_SECONDS" other_windows "$MAIN")" || fail "the Game menu did not open"
click_exit_in "${MENU%%$'\n'*}"

# The leak check runs at exit, after the window has gone.
timeout_at=$((SECONDS + EXIT_SECONDS))
while kill -0 "$GAME_PID" 2>/dev/null && [ "$SECONDS" -le "$timeout_at" ]; do
    sleep 0.5
done
kill -0 "$GAME_PID" 2>/dev/null && fail "the program was still running after Game > Exit"
wait "$GAME_PID"
STATUS=$?
GAME_PID=""

if [ "$STATUS" -eq "$VALGRIND_FOUND" ]; then
    fail "memcheck found errors or leaks"
elif [ "$STATUS" -ne 0 ]; then
    fail "the program ended with status $STATUS"
fi
grep -E 'ERROR SUMMARY|definitely lost|suppressed:' "$WORK/valgrind.log" || true
echo "a whole game under memcheck: clean, status 0"
