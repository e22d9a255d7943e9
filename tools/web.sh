#!/usr/bin/env bash
# Installs what is missing, builds the game's web site and serves it on this
# computer only, at http://127.0.0.1:PORT/ (8000 unless a port is given), until
# Ctrl+C. Any static web server serves build/web/site just as well.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

PORT="${1:-8000}"
install_missing "${WEB_PACKAGES[@]}"
(cd "$ROOT" && cmake --preset web >/dev/null)
(cd "$ROOT" && cmake --build --preset web -j "$JOBS" --target site)

echo "Kavelin is served at http://127.0.0.1:$PORT/ (Ctrl+C stops it)"
exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$ROOT/build/web/site" "$PORT"
