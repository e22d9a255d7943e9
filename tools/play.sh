#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it. Only the
# program is built, not the tests and benchmarks: the window comes up as soon
# as the game itself is compiled.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing "${BUILD_PACKAGES[@]}"
(cd "$ROOT" && cmake --preset release >/dev/null)
(cd "$ROOT" && cmake --build --preset release -j "$JOBS" --target kavelin)
exec "$ROOT/build/release/src/qt/app/kavelin"
