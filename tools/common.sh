# Shared by play.sh, test.sh and windows.sh: the packages, and installing what is missing.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Builds and test suites use every core the machine has; the tests that must
# not share the machine or a resource say so themselves (RESOURCE_LOCK,
# PROCESSORS, RUN_SERIAL).
JOBS="$(nproc)"

# What building and playing the game needs.
# qt6-wayland lets it run natively in a Wayland session.
BUILD_PACKAGES=(g++ make cmake pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
    qt6-wayland libgl-dev fonts-dejavu-core)
# What the tests need besides: a virtual X server and tools to click and look,
# a Wayland compositor, a dark colour scheme and two more default faces, the
# icon and packaging tools with Debian's checkers of packages, manual pages and
# copyright files, git to list the sources for the release archive, and valgrind.
TEST_PACKAGES=(xvfb xauth x11-xserver-utils x11-utils xdotool imagemagick icoutils
    librsvg2-bin binutils-mingw-w64-x86-64 desktop-file-utils appstream dpkg-dev
    lintian man-db python3-debian git
    valgrind file binutils libxcb1-dev libxcb-damage0-dev python3
    weston qt6ct fonts-liberation2 fonts-cantarell)

# The translations: Qt's Linguist tools build them; Qt's own translations give
# the dialogs' buttons the player's language, and a CJK face shows Japanese
# and Chinese in the tests.
BUILD_PACKAGES+=(qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
TEST_PACKAGES+=(fonts-wqy-zenhei)

# The game played through assistive technology: a session bus, the
# accessibility bus and its Python client.
TEST_PACKAGES+=(at-spi2-core dbus-daemon python3-pyatspi)

# xz compresses the release archive that the reproducibility test makes.
TEST_PACKAGES+=(xz-utils)

# The game played with Debian's screen reader: Orca, its speech through
# speech-dispatcher and espeak-ng, the accessibility bus and its clients, and a
# window manager so that the window becomes active. Not dbus-x11: the test
# brings its own session bus, and with dbus-x11 every program started under an
# X server without one would launch a session bus that outlives its test.
TEST_PACKAGES+=(orca speech-dispatcher speech-dispatcher-espeak-ng at-spi2-core
    python3-pyatspi gir1.2-atspi-2.0 metacity)

# A real-window test whose game does not end shows where its threads wait.
TEST_PACKAGES+=(gdb)

# The game layer's own tests are written with GoogleTest.
TEST_PACKAGES+=(libgtest-dev)

# The Windows game: Debian's MinGW-w64 cross compiler (the POSIX-threads
# flavour) and its binutils with windres, Wine to run what it builds (wine64
# runs 64-bit programs, wine adds the wine command), wixl for the installer,
# and Debian's python3 for the build's generators and the packaging scripts.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 wine wixl
    python3 cmake make)
# What the Windows tests under Wine need besides: a virtual X server and tools
# to click and look, and wrestool to read the program's resources.
WINDOWS_TEST_PACKAGES=(xvfb xdotool imagemagick icoutils)

# The game in a web page: Debian's emscripten to compile it, terser to make
# its scripts small and Debian's python3 for the page's generators and to
# serve it; for its tests and its benchmark a headless Chromium driven from
# Python through chromedriver.
WEB_PACKAGES=(emscripten terser chromium chromium-driver python3-selenium python3 cmake make)
# Its tests play it in Firefox ESR and WebKitGTK too: Firefox over WebDriver
# BiDi from Node (puppeteer-core, from npm below), WebKitGTK's MiniBrowser
# through its WebDriver on a virtual X server.
WEB_TEST_PACKAGES=(firefox-esr webkit2gtk-driver xvfb)
# The page's tests also run third-party checkers in the browser (axe-core),
# and drive Firefox (puppeteer-core), from npm, each pinned by the lock file
# beside its package.json.
WEB_NPM_FOLDERS=(tests/web/checkers tests/web/drivers)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "need root (or sudo) to run: $*" >&2
        return 1
    fi
}

# Installs those of the given Debian packages that are not installed yet.
install_missing() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "installing: ${missing[*]}"
        as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
            --no-install-recommends "${missing[@]}"
    fi
}

# Installs the npm packages of each folder as its lock file pins them, when
# its node_modules is missing or older than the lock file; npm itself from
# Debian where the machine has none.
install_npm_packages() {
    command -v npm >/dev/null || install_missing npm
    local folder
    for folder in "$@"; do
        if [ ! "$ROOT/$folder/node_modules/.package-lock.json" -nt "$ROOT/$folder/package-lock.json" ]; then
            (cd "$ROOT/$folder" && npm ci --no-audit --no-fund)
        fi
    done
}
