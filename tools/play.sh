#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing "${BUILD_PACKAGES[@]}"
configure_and_build "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release
exec "$ROOT/build/release/src/app/kavelin"
