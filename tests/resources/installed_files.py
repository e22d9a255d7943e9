"""What an installation under a prefix holds, relative to the root, and where
each file comes from: the program, a copy of a source file, or a source file
compressed with gzip. Sources are relative to the project's root."""

APP_ID = "io.kavelin.Kavelin"
THEME_SIZES = [16, 24, 32, 48, 64, 128, 256]
PROGRAM, COPY, GZIP = "program", "copy", "gzip"


def installed_files(prefix="/usr", program_dir="games"):
    root = prefix.strip("/")
    share = f"{root}/share"
    files = {
        f"{root}/{program_dir}/kavelin": (PROGRAM, None),
        f"{share}/applications/{APP_ID}.desktop": (COPY, f"resources/{APP_ID}.desktop"),
        f"{share}/metainfo/{APP_ID}.metainfo.xml": (COPY, f"resources/{APP_ID}.metainfo.xml"),
        f"{share}/icons/hicolor/scalable/apps/kavelin.svg": (COPY, "resources/kavelin.svg"),
        f"{share}/doc/kavelin/copyright": (COPY, "resources/debian/copyright"),
        f"{share}/doc/kavelin/changelog.gz": (GZIP, "resources/debian/changelog"),
        f"{share}/man/man6/kavelin.6.gz": (GZIP, "docs/kavelin.6"),
    }
    for n in THEME_SIZES:
        files[f"{share}/icons/hicolor/{n}x{n}/apps/kavelin.png"] = \
            (COPY, f"resources/icons/hicolor/{n}x{n}/apps/kavelin.png")
    return files
