#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

configure_and_build "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release
(cd "$ROOT/build/release" && ctest --output-on-failure -j "$JOBS")
