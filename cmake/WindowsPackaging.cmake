# The Windows packages of the game, made in the Windows build by the `package`
# target:
#   kavelin-<version>-win64.zip  the program, LICENSE and README.txt under one
#                                folder, to unpack anywhere and play;
#   kavelin-<version>-win64.msi  an installer for all users of the computer,
#                                into Program Files\Kavelin with a Start-menu
#                                shortcut (resources/windows/kavelin.wxs).
# Both are dated to the changelog's newest entry, or to SOURCE_DATE_EPOCH when
# the caller sets it, and packed so that the same program makes the same bytes
# (see resources/windows/make_zip.py and make_msi.py). Included once the
# `kavelin` target exists.
include(${CMAKE_CURRENT_LIST_DIR}/ChangelogDate.cmake)

if(TARGET package)
    message(FATAL_ERROR "WindowsPackaging.cmake: a target `package` exists already; "
        "the Windows build makes its packages without CPack")
endif()

find_program(KAVELIN_WIXL wixl)
if(NOT KAVELIN_WIXL)
    message(STATUS "the `package` target needs wixl (Debian package wixl); "
        "configure again once it is installed")
    set(KAVELIN_WIXL wixl)
endif()

set(changelog ${PROJECT_SOURCE_DIR}/resources/debian/changelog)
kavelin_changelog_epoch(${changelog} KAVELIN_RELEASE_EPOCH)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})

set(windows_resources ${PROJECT_SOURCE_DIR}/resources/windows)
set(KAVELIN_WINDOWS_PACKAGE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
set(KAVELIN_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/${KAVELIN_WINDOWS_PACKAGE_NAME}.zip)
set(KAVELIN_WINDOWS_MSI ${PROJECT_BINARY_DIR}/${KAVELIN_WINDOWS_PACKAGE_NAME}.msi)

# The texts as Notepad shows them: with CR LF line ends. The licence holds no
# @word@ for configure_file to replace.
set(KAVELIN_WINDOWS_TEXTS ${PROJECT_BINARY_DIR}/windows-package)
configure_file(${windows_resources}/README.txt ${KAVELIN_WINDOWS_TEXTS}/README.txt
    @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${KAVELIN_WINDOWS_TEXTS}/LICENSE
    @ONLY NEWLINE_STYLE CRLF)

# Packs every time it is asked to, as CPack does on Linux: it takes a second,
# and a SOURCE_DATE_EPOCH set for this run leaves no package of another date.
# -B keeps Python's byte code out of the source tree.
add_custom_target(package
    COMMAND ${KAVELIN_PYTHON3} -B ${windows_resources}/make_zip.py
        --epoch ${KAVELIN_RELEASE_EPOCH}
        ${KAVELIN_WINDOWS_ZIP} ${KAVELIN_WINDOWS_PACKAGE_NAME}
        $<TARGET_FILE:kavelin> ${KAVELIN_WINDOWS_TEXTS}/README.txt ${KAVELIN_WINDOWS_TEXTS}/LICENSE
    COMMAND ${KAVELIN_PYTHON3} -B ${windows_resources}/make_msi.py
        --epoch ${KAVELIN_RELEASE_EPOCH} --version ${PROJECT_VERSION}
        --wxs ${windows_resources}/kavelin.wxs --wixl ${KAVELIN_WIXL}
        --program $<TARGET_FILE:kavelin> --license ${KAVELIN_WINDOWS_TEXTS}/LICENSE
        --icon ${PROJECT_SOURCE_DIR}/resources/kavelin.ico
        ${KAVELIN_WINDOWS_MSI}
    BYPRODUCTS ${KAVELIN_WINDOWS_ZIP} ${KAVELIN_WINDOWS_MSI}
    COMMENT "Packing ${KAVELIN_WINDOWS_PACKAGE_NAME}.zip and ${KAVELIN_WINDOWS_PACKAGE_NAME}.msi"
    VERBATIM)
add_dependencies(package kavelin)
