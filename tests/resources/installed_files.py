"""What an installation under /usr holds, relative to the root, with the source
file each data file is a copy of (None for the program)."""

APP_ID = "io.kavelin.Kavelin"
THEME_SIZES = [16, 24, 32, 48, 64, 128, 256]


def installed_files():
    files = {
        "usr/bin/kavelin": None,
        f"usr/share/applications/{APP_ID}.desktop": f"{APP_ID}.desktop",
        f"usr/share/metainfo/{APP_ID}.metainfo.xml": f"{APP_ID}.metainfo.xml",
        "usr/share/icons/hicolor/scalable/apps/kavelin.svg": "kavelin.svg",
    }
    for n in THEME_SIZES:
        files[f"usr/share/icons/hicolor/{n}x{n}/apps/kavelin.png"] = \
            f"icons/hicolor/{n}x{n}/apps/kavelin.png"
    return files
