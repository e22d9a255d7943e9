#!/usr/bin/env bash
# Installs what is missing, cross-builds the Windows game (Release) and starts
# it under Wine, in a Wine prefix of its own in the build tree rather than the
# user's ~/.wine. Only the program is built, not the tests and benchmarks.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing "${WINDOWS_PACKAGES[@]}"
(cd "$ROOT" && cmake --preset windows >/dev/null)
(cd "$ROOT" && cmake --build --preset windows -j "$JOBS" --target kavelin)

# Wine shows the game on an X display (under Wayland, Xwayland's).
if [ -z "${DISPLAY:-}" ]; then
    echo "Wine needs an X display, and DISPLAY is not set" >&2
    exit 1
fi

WINE=/usr/lib/wine/wine64
export WINEPREFIX="$ROOT/build/windows/wineprefix"
export WINEDEBUG="${WINEDEBUG:--all}"
# A new prefix would offer to download Wine's .NET and HTML engines, which the
# game needs neither of; and nothing in the prefix gets an entry in this
# machine's own menus.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "making the Wine prefix $WINEPREFIX (once; it takes a few seconds)"
    mkdir -p "$WINEPREFIX"
    if ! "$WINE" wineboot -i >"$WINEPREFIX/wineboot.log" 2>&1; then
        cat "$WINEPREFIX/wineboot.log" >&2
        exit 1
    fi
    # The registry files are written when Wine's server ends.
    "$(dirname "$WINE")/wineserver" -w
fi
exec "$WINE" "$ROOT/build/windows/kavelin.exe"
