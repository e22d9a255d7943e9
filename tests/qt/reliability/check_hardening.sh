#!/bin/bash
# Reads the built program with readelf and checks its hardening: a
# position-independent executable, full RELRO with immediate binding, stack
# canaries and _FORTIFY_SOURCE.
# Usage: check_hardening.sh PROGRAM PROBE PROGRAM-OPTIONS PROBE-OPTIONS
# PROBE is fortify_probe, built with the same options as the program: it
# stands in for the program when the program calls no function that
# _FORTIFY_SOURCE can check. The two OPTIONS arguments are their compile
# options, which must agree on everything that decides fortification.
set -uo pipefail

PROGRAM="${1:?usage: $0 program probe program-options probe-options}"
PROBE="${2:?}"
PROGRAM_OPTIONS="${3?}"
PROBE_OPTIONS="${4?}"
command -v readelf >/dev/null || {
    echo "missing tool: readelf" >&2
    exit 2
}

# The options that decide whether calls are fortified; -O comes from the
# build type, which both share.
fortifying() {
    tr ' ' '\n' <<<"$1" | grep -E '_FORTIFY_SOURCE|^-O' | tr '\n' ' '
}

FAULTS=0
fault() {
    echo "FAIL: $*" >&2
    FAULTS=$((FAULTS + 1))
}
ok() { echo "ok: $*"; }

header="$(readelf -hW "$PROGRAM")" || exit 2
dynamic="$(readelf -dW "$PROGRAM")"
segments="$(readelf -lW "$PROGRAM")"
imports="$(readelf --dyn-syms -W "$PROGRAM" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }')"

# PIE: a shared object that says it is an executable.
grep -Eq '^ *Type: +DYN' <<<"$header" || fault "ELF type is not DYN"
grep -Eq '\(FLAGS_1\).*\bPIE\b' <<<"$dynamic" || fault "FLAGS_1 lacks PIE"
[ "$FAULTS" -eq 0 ] && ok "position-independent executable (DYN, FLAGS_1 PIE)"

# Full RELRO: the relocated data becomes read-only, and since every symbol
# is bound at start-up that includes the GOT.
before=$FAULTS
grep -q 'GNU_RELRO' <<<"$segments" || fault "no GNU_RELRO segment"
grep -Eq '\(BIND_NOW\)|\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b' <<<"$dynamic" ||
    fault "symbols are bound lazily (no BIND_NOW, FLAGS BIND_NOW or FLAGS_1 NOW)"
[ "$FAULTS" -eq "$before" ] && ok "full RELRO (GNU_RELRO segment, immediate binding)"

# The canary check's failure path is the one import every protected frame
# brings.
if grep -qx '__stack_chk_fail' <<<"$imports"; then
    ok "stack protector (__stack_chk_fail imported)"
else
    fault "__stack_chk_fail is not imported"
fi

checked="$(grep -E '^__.+_chk$' <<<"$imports" | grep -vx '__stack_chk_fail' | tr '\n' ' ')"
if [ -n "$checked" ]; then
    ok "_FORTIFY_SOURCE: checked functions imported: $checked"
else
    # Nothing the program calls copies into a buffer of known size, so there
    # is nothing to check in it; the probe shows what its options would do.
    probe_checked="$(readelf --dyn-syms -W "$PROBE" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }' |
        grep -E '^__.+_chk$' | grep -vx '__stack_chk_fail' | tr '\n' ' ')"
    if [ "$(fortifying "$PROGRAM_OPTIONS")" != "$(fortifying "$PROBE_OPTIONS")" ]; then
        fault "the probe was built with '$PROBE_OPTIONS', the program with '$PROGRAM_OPTIONS'"
    elif ! grep -Eq -- '(^| )-D_FORTIFY_SOURCE=[23]( |$)' <<<"$PROGRAM_OPTIONS"; then
        fault "the program was built without _FORTIFY_SOURCE: '$PROGRAM_OPTIONS'"
    elif [ -z "$probe_checked" ]; then
        fault "the program's options do not fortify: the probe imports no checked function"
    else
        ok "_FORTIFY_SOURCE: the program makes no checkable call; with its options ($PROGRAM_OPTIONS) the probe imports $probe_checked"
    fi
fi

[ "$FAULTS" -eq 0 ] || exit 1
