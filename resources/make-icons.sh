#!/bin/bash
# Regenerates every icon file from the one drawing, kavelin.svg: the hicolor theme
# PNGs, the theme's scalable copy, the web app's icons and the Windows icon group
# kavelin.ico.
#
#   bash resources/make-icons.sh [OUTDIR]
#
# OUTDIR defaults to resources/ itself; the generated files are committed. Running
# the script again gives byte-identical files (the tests rebuild into a scratch
# directory and compare).
# Needs: rsvg-convert (librsvg2-bin), icotool (icoutils), python3.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here}"
svg="$here/kavelin.svg"

# The sizes Linux icon themes look for, and the images of the Windows icon group:
# 256 is kept as PNG, the others become 32-bit bitmaps with a one-bit mask.
theme_sizes=(16 24 32 48 64 128 256)
ico_bitmap_sizes=(48 40 32 24 20 16)

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Keeps only the critical chunks of a PNG, so that no background colour, time
# stamp or text written by the renderer ends up in the committed files.
strip_png() {
    python3 - "$1" "$2" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
signature = b"\x89PNG\r\n\x1a\n"
assert data.startswith(signature), "not a PNG"
kept, pos = [signature], len(signature)
while pos < len(data):
    (length,) = struct.unpack(">I", data[pos:pos + 4])
    chunk = data[pos:pos + 12 + length]
    if chunk[4:5].isupper():  # upper-case first letter: critical chunk
        kept.append(chunk)
    pos += 12 + length
open(sys.argv[2], "wb").write(b"".join(kept))
PY
}

render() { # size destination
    rsvg-convert --format png --width "$1" --height "$1" --output "$tmp/raw.png" "$svg"
    strip_png "$tmp/raw.png" "$2"
}

for n in "${theme_sizes[@]}"; do
    mkdir -p "$out/icons/hicolor/${n}x${n}/apps"
    render "$n" "$out/icons/hicolor/${n}x${n}/apps/kavelin.png"
done
# The web app's icons, at the two sizes that browsers ask an installable site for.
mkdir -p "$out/web"
for n in 192 512; do
    render "$n" "$out/web/icon-$n.png"
done

mkdir -p "$out/icons/hicolor/scalable/apps"
cp "$svg" "$out/icons/hicolor/scalable/apps/kavelin.svg"

render 256 "$tmp/256.png"
bitmaps=()
for n in "${ico_bitmap_sizes[@]}"; do
    render "$n" "$tmp/$n.png"
    bitmaps+=("$tmp/$n.png")
done
icotool --create --output="$out/kavelin.ico" --raw="$tmp/256.png" \
    --bit-depth=32 "${bitmaps[@]}"
