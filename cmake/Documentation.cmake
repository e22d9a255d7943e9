# What a user finds with the installed program besides the game itself: the
# manual page, the licence terms and the history of releases, where Debian's
# tools and users look for them.
if(NOT UNIX OR APPLE)
    return()
endif()
include(GNUInstallDirs)

find_program(KAVELIN_GZIP gzip REQUIRED)
set(docs ${CMAKE_CURRENT_BINARY_DIR}/docs)

# kavelin_gzipped(source name): compresses source into name.gz in the build
# tree. Maximum compression, and no file name or time stamp in the header, so
# that every build makes the same bytes.
function(kavelin_gzipped source name)
    set(plain ${docs}/${name})
    add_custom_command(OUTPUT ${plain}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
        COMMAND ${KAVELIN_GZIP} -9nf ${plain}
        DEPENDS ${source}
        COMMENT "Compressing ${name}"
        VERBATIM)
endfunction()

kavelin_gzipped(${PROJECT_SOURCE_DIR}/docs/kavelin.6 kavelin.6)
kavelin_gzipped(${PROJECT_SOURCE_DIR}/resources/debian/changelog changelog)
add_custom_target(kavelin_docs ALL DEPENDS ${docs}/kavelin.6.gz ${docs}/changelog.gz)

install(FILES ${docs}/kavelin.6.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright
    ${docs}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
