#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" \
    "${WINDOWS_TEST_PACKAGES[@]}" "${WEB_PACKAGES[@]}"

# The suite expects the game's English texts unless a test asks for a
# language of its own, whatever the language of the shell that runs it.
export LANGUAGE="" LC_ALL="" LC_MESSAGES="" LANG=C.UTF-8

(cd "$ROOT" && cmake --preset release >/dev/null)
(cd "$ROOT" && cmake --build --preset release -j "$JOBS")
(cd "$ROOT" && ctest --preset release)

# The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer,
# halting on the first report. Valgrind's memcheck cannot run on top of them,
# and the two release builds of the reproducibility check would be the same:
# the preset leaves both out by their labels.
(cd "$ROOT" && cmake --preset sanitize >/dev/null)
(cd "$ROOT" && cmake --build --preset sanitize -j "$JOBS")
(cd "$ROOT" && ctest --preset sanitize)

# The Windows game, cross-built with the presets, its packages made, and the
# real program tested under Wine: one test at a time, each Wine program on an X
# server of its own.
(cd "$ROOT" && cmake --preset windows >/dev/null)
(cd "$ROOT" && cmake --build --preset windows -j "$JOBS")
(cd "$ROOT" && ctest --preset windows)

# The game in a web page, compiled with emscripten, its site packed, and the
# page played in a headless Chromium.
(cd "$ROOT" && cmake --preset web >/dev/null)
(cd "$ROOT" && cmake --build --preset web -j "$JOBS")
(cd "$ROOT" && ctest --preset web)
