# What the start-up benchmarks share, sourced by bench/startup/bench_startup.sh and
# bench/windows/bench_startup_wine.sh: a work folder and a private Xvfb that go when the
# benchmark ends, a run of a program under the start-up probe, the game and the bare
# program timed alternately in a table, and the medians of both.
#
# The caller sets PROBE (the start-up probe), RUNS, DPI, BENCH_PLATFORM (its name in a
# summary line), and LAUNCHER, an array of the words that start a program (empty for a
# native one), and calls, in this order:
#   begin_benchmark; start_xvfb; untimed_runs GAME BARE; timed_runs GAME BARE;
#   print_medians WHAT
# The work folder is $WORK; its "ratios" holds each timed run's game / bare ratio, one a line.
# With KAVELIN_BENCH_SUMMARY set to a file, print_medians adds one line to it:
#   platform dpi game-ms floor-ms median-of-pairs first-quartile third-quartile
#   median-of-pairs-of-processor-time
# shellcheck shell=bash

IDLE_MS=500

cleanup() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}

begin_benchmark() {
    WORK="$(mktemp -d)"
    XVFB_PID=""
    trap cleanup EXIT
    trap 'exit 130' INT TERM
}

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
                export DISPLAY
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

# probe NAME PROGRAM [probe options]: one run, its figures as "paint map rss late cpu".
probe() {
    local name="$1" program="$2" line
    shift 2
    if ! line="$("$PROBE" --idle-ms "$IDLE_MS" "$@" "${LAUNCHER[@]}" "$program" \
        2>>"$WORK/$name.log")"; then
        echo "the run of $name failed; its output:" >&2
        tail -n 20 "$WORK/$name.log" >&2
        return 1
    fi
    echo "$line" >>"$WORK/$name.lines"
    echo "$line" | sed -E 's/.*map_ms=([^ ]+) paint_ms=([^ ]+) rss_kb=([^ ]+) late_changes=([^ ]+) cpu_ms=([^ ]+).*/\2 \1 \3 \4 \5/'
}

describe() {
    local name="$1" header
    header="$(head -n 1 "$WORK/$name.ref")"
    printf '%-8s window "%s", %s x %s pixels\n' "$name" \
        "$(sed -n 's/.*title=//p' "$WORK/$name.lines" | head -n 1)" \
        "$(echo "$header" | cut -d' ' -f2)" "$(echo "$header" | cut -d' ' -f3)"
}

# untimed_runs GAME BARE: fill the caches for both programs alike and record the
# finished picture that the timed runs wait for.
untimed_runs() {
    probe kavelin "$1" --save-reference "$WORK/kavelin.ref" >/dev/null
    probe bare "$2" --save-reference "$WORK/bare.ref" >/dev/null
}

# timed_runs GAME BARE: the windows' descriptions, then RUNS pairs, a table row each.
timed_runs() {
    local run k_figures b_figures kp km kr kl kc bp bm br bl bc
    describe kavelin
    describe bare
    : >"$WORK/kavelin.lines"
    : >"$WORK/bare.lines"

    echo
    printf '%4s | %10s %8s %9s %5s | %10s %8s %9s %5s\n' run "kavelin ms" "map ms" "RSS kB" \
        late "bare ms" "map ms" "RSS kB" late
    for run in $(seq "$RUNS"); do
        k_figures="$(probe kavelin "$1" --reference "$WORK/kavelin.ref")" || exit 1
        b_figures="$(probe bare "$2" --reference "$WORK/bare.ref")" || exit 1
        read -r kp km kr kl kc <<<"$k_figures"
        read -r bp bm br bl bc <<<"$b_figures"
        printf '%4d | %10.1f %8.1f %9d %5d | %10.1f %8.1f %9d %5d\n' "$run" "$kp" "$km" "$kr" \
            "$kl" "$bp" "$bm" "$br" "$bl"
        echo "$kp $kr" >>"$WORK/kavelin.figures"
        echo "$bp $br" >>"$WORK/bare.figures"
        # Paired: the ratio of each run's two times, which the medians of all runs can hide.
        awk -v k="$kp" -v b="$bp" 'BEGIN { print k / b }' >>"$WORK/ratios"
        # The same for the processor time of each program's own process by its picture,
        # which the machine's load moves far less; none where it could not be read.
        awk -v k="$kc" -v b="$bc" 'BEGIN { if (k > 0 && b > 0) print k / b }' \
            >>"$WORK/cpu_ratios"
    done
}

# median FILE COLUMN
median() {
    quantile "$1" "$2" 0.5
}

# quantile FILE COLUMN Q: the value below which the share Q of the column lies, read
# between the two nearest values as a median is.
quantile() {
    cut -d' ' -f"$2" "$1" | sort -g | awk -v q="$3" '{ v[NR] = $1 }
        END { h = (NR - 1) * q + 1; l = int(h); u = (l < NR) ? l + 1 : l
              print v[l] + (h - l) * (v[u] - v[l]) }'
}

# print_medians WHAT: WHAT is where a run's clock starts, as the heading names it.
print_medians() {
    local k_time k_rss b_time b_rss
    k_time="$(median "$WORK/kavelin.figures" 1)"
    k_rss="$(median "$WORK/kavelin.figures" 2)"
    b_time="$(median "$WORK/bare.figures" 1)"
    b_rss="$(median "$WORK/bare.figures" 2)"

    echo
    echo "medians over $RUNS runs (time: $1 to window mapped and painted; memory: VmRSS when idle)"
    printf '%-16s %12s %12s\n' "" "start-up ms" "RSS kB"
    printf '%-16s %12.1f %12.0f\n' kavelin "$k_time" "$k_rss"
    printf '%-16s %12.1f %12.0f\n' bare "$b_time" "$b_rss"
    awk -v kt="$k_time" -v bt="$b_time" -v kr="$k_rss" -v br="$b_rss" 'BEGIN {
        printf "%-16s %12.3f %12.3f\n", "kavelin / bare", kt / bt, kr / br }'
    # The pairs decide: each run's game against the floor's run beside it, so that what
    # the machine does meanwhile weighs on both. The spread is the middle half of them.
    local pairs low high
    pairs="$(median "$WORK/ratios" 1)"
    low="$(quantile "$WORK/ratios" 1 0.25)"
    high="$(quantile "$WORK/ratios" 1 0.75)"
    printf '%-16s %12.3f   (middle half of the pairs %.3f to %.3f)\n' "median of pairs" \
        "$pairs" "$low" "$high"
    local cpu_pairs=nan
    if [ -s "$WORK/cpu_ratios" ]; then
        cpu_pairs="$(median "$WORK/cpu_ratios" 1)"
    fi
    printf '%-16s %12s\n' "processor, pairs" "$cpu_pairs"
    # One line for bench/startup_all.sh's table, when it asks for one.
    if [ -n "${KAVELIN_BENCH_SUMMARY:-}" ]; then
        echo "$BENCH_PLATFORM $DPI $k_time $b_time $pairs $low $high $cpu_pairs" \
            >>"$KAVELIN_BENCH_SUMMARY"
    fi
}
