# A Debian package of the game: cpack -G DEB in the build directory (or the
# `package` target) makes kavelin_<version>_<arch>.deb.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kavelin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kavelin developers")
# The project has no mail address yet. Rather than make one up, the contact
# leaves it empty, as does the trailer of the changelog's entry; Debian wants
# one in both, so lintian reports malformed-contact and
# bogus-mail-host-in-debian-changelog until a real address takes its place.
set(CPACK_PACKAGE_CONTACT "Kavelin developers <>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sliding-tile puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "A 4 x 4 board of sliding tiles numbered 1 to 15 and one free cell.
Slide the tiles back into order; the game deals scrambled boards, counts
the moves and can replay a solution step by step.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# A .deb has no licence field (the copyright file carries it); the generators
# that have one take the SPDX name.
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps (dpkg-dev) derives the Qt and C++ run-time dependencies from the
# binary itself, so they follow whatever the build links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 platform plugin comes with the Qt libraries; a Wayland session runs the
# game natively only with this one, which nothing links to. The game's own
# translations are built in; Qt's, which give the dialogs' buttons the player's
# language, come with qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Packs with the date of the changelog's newest entry as every file's time (see
# the script).
set(CPACK_KAVELIN_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CPackSourceDate.cmake)

include(CPack)
