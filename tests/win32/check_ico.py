"""The Windows icon group: exactly seven 32-bit images with alpha, the largest one
PNG-compressed and the others bitmaps with a one-bit mask; read from the raw bytes,
not through icotool."""

import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources"))
from resource_checks import check, ico_images, main, png_header  # noqa: E402

PNG_SIZES = {256}
BITMAP_SIZES = {48, 40, 32, 24, 20, 16}


def check_png_image(image):
    width, height, depth, colour = png_header(image["data"])
    n = image["width"]
    check((width, height) == (n, n),
          f"PNG image {image['index']} is {width}x{height}, its entry says {n}x{n}")
    # Colour type 6 is RGBA: 8 bits per channel make the 32 bits with alpha.
    check((depth, colour) == (8, 6),
          f"PNG image {image['index']} has bit depth {depth}, colour type {colour}, not RGBA 8")


def check_bitmap_image(image):
    data, n = image["data"], image["width"]
    check(len(data) >= 40, f"bitmap {n}x{n} shorter than its header")
    (header_size, width, height, planes, bits, compression, _, _, _, palette,
     _) = struct.unpack("<IiiHHIIiiII", data[:40])
    check(header_size == 40, f"bitmap {n}x{n} has a {header_size}-byte header, not 40")
    # An icon bitmap is twice as high as the picture: colour rows, then mask rows.
    check((width, height) == (n, 2 * n), f"bitmap {n}x{n} says {width}x{height}")
    check(planes == 1 and bits == 32, f"bitmap {n}x{n} has {planes} planes of {bits} bits")
    check(compression == 0, f"bitmap {n}x{n} is compressed (method {compression})")
    check(palette == 0, f"bitmap {n}x{n} carries a palette")
    mask_row = (n + 31) // 32 * 4
    expected = 40 + n * n * 4 + n * mask_row
    check(len(data) == expected,
          f"bitmap {n}x{n} holds {len(data)} bytes, pixels and mask need {expected}")

    pixels = data[40:40 + n * n * 4]
    mask = data[40 + n * n * 4:]
    alphas = pixels[3::4]
    check(any(alphas), f"bitmap {n}x{n} has an empty alpha channel")
    for y in range(n):
        for x in range(n):
            alpha = alphas[y * n + x]
            masked = mask[y * mask_row + x // 8] >> (7 - x % 8) & 1
            # The mask is what systems without alpha blending draw: it must
            # agree with the alpha channel wherever the alpha is clear-cut.
            check(not (alpha == 255 and masked), f"bitmap {n}x{n}: opaque pixel masked out")
            check(not (alpha == 0 and not masked), f"bitmap {n}x{n}: clear pixel not masked")


def body(args):
    (ico_path,) = args
    with open(ico_path, "rb") as f:
        images = ico_images(f.read())
    sizes = sorted(image["width"] for image in images)
    check(sizes == sorted(PNG_SIZES | BITMAP_SIZES), f"icon sizes are {sizes}")
    for image in images:
        n = image["width"]
        check(image["height"] == n, f"image {image['index']} is not square")
        check(image["planes"] == 1 and image["bits"] == 32 and image["colours"] == 0,
              f"entry {n}x{n}: {image['planes']} planes, {image['bits']} bits, "
              f"{image['colours']} palette colours")
        is_png = image["data"].startswith(b"\x89PNG")
        if n in PNG_SIZES:
            check(is_png, f"image {n}x{n} is not stored as PNG")
            check_png_image(image)
        else:
            check(not is_png, f"image {n}x{n} is stored as PNG, not as a bitmap")
            check_bitmap_image(image)


main(body)
