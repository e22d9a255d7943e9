# The program's own installed resources: the install puts the program, its
# desktop entry, metainfo and icons where desktops find them.
include(GNUInstallDirs)

set(KAVELIN_RESOURCES ${PROJECT_SOURCE_DIR}/resources)
set(KAVELIN_APP_ID io.kavelin.Kavelin)
# The sizes committed under resources/icons/hicolor (see resources/make-icons.sh).
set(KAVELIN_ICON_SIZES 16 24 32 48 64 128 256)

if(UNIX AND NOT APPLE)
    # Debian keeps games in /usr/games, which is on every user's PATH; under any
    # other prefix the program goes to the usual bin/. cpack and
    # cmake --install --prefix pick the prefix only when they install, so the
    # install script makes the choice then.
    install(CODE "
        if(CMAKE_INSTALL_PREFIX MATCHES \"^/usr/?$\")
            set(KAVELIN_PROGRAM_DIR games)
        else()
            set(KAVELIN_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
        endif()")
    install(TARGETS kavelin RUNTIME DESTINATION "\${KAVELIN_PROGRAM_DIR}")
else()
    install(TARGETS kavelin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

if(UNIX AND NOT APPLE)
    install(FILES ${KAVELIN_RESOURCES}/${KAVELIN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${KAVELIN_RESOURCES}/${KAVELIN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size IN LISTS KAVELIN_ICON_SIZES)
        install(FILES ${KAVELIN_RESOURCES}/icons/hicolor/${size}x${size}/apps/kavelin.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    install(FILES ${KAVELIN_RESOURCES}/icons/hicolor/scalable/apps/kavelin.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
