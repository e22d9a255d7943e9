#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" \
    "${WINDOWS_TEST_PACKAGES[@]}" "${WEB_PACKAGES[@]}"

# The suite expects the game's English texts unless a test asks for a
# language of its own, whatever the language of the shell that runs it.
export LANGUAGE="" LC_ALL="" LC_MESSAGES="" LANG=C.UTF-8

configure_and_build "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release
(cd "$ROOT/build/release" && ctest --output-on-failure -j "$JOBS")

# The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer,
# halting on the first report. Valgrind's memcheck cannot run on top of them,
# and the two release builds of the reproducibility check would be the same.
configure_and_build "$ROOT/build/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVELIN_SANITIZE=ON
(cd "$ROOT/build/sanitize" && ctest --output-on-failure -j "$JOBS" -LE "memcheck|reproducible")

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
