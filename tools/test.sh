#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" \
    "${WINDOWS_TEST_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
install_npm_packages "${WEB_NPM_FOLDERS[@]}"

# The suite expects the game's English texts unless a test asks for a
# language of its own, whatever the language of the shell that runs it.
export LANGUAGE="" LC_ALL="" LC_MESSAGES="" LANG=C.UTF-8

# build_and_test PRESET: configures, builds and runs the suite of one preset.
build_and_test() {
    (cd "$ROOT" && cmake --preset "$1" >/dev/null)
    (cd "$ROOT" && cmake --build --preset "$1" -j "$JOBS")
    (cd "$ROOT" && ctest --preset "$1" -j "$JOBS")
}

build_and_test release

# The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer,
# halting on the first report. Valgrind's memcheck cannot run on top of them,
# and the two release builds of the reproducibility check would be the same:
# the preset leaves both out by their labels.
build_and_test sanitize

# The Windows game, cross-built with the presets, its packages made, and the
# real program tested under Wine, each Wine program on an X server of its own:
# the tests that share the game's Wine prefix take turns at it, the rest run
# beside them.
build_and_test windows

# The game in a web page, compiled with emscripten, its site packed, and the
# page played in a headless Chromium.
build_and_test web
