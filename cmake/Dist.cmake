# The release archive: the `dist` target packs the files that git tracks into
# kavelin-<version>.tar.xz in the build directory, under one top folder
# kavelin-<version>/ (see DistArchive.cmake). It needs a git clone: in a tree
# unpacked from an archive, that archive is the release.
find_program(KAVELIN_GIT git)
find_program(KAVELIN_TAR tar)
find_program(KAVELIN_XZ xz)

set(KAVELIN_DIST_NAME ${PROJECT_NAME}-${PROJECT_VERSION})
add_custom_target(dist
    COMMAND ${CMAKE_COMMAND}
        -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
        -DTOP=${KAVELIN_DIST_NAME}
        -DARCHIVE=${PROJECT_BINARY_DIR}/${KAVELIN_DIST_NAME}.tar.xz
        -DFILE_LIST=${PROJECT_BINARY_DIR}/CMakeFiles/dist.files
        -DGIT=${KAVELIN_GIT} -DTAR=${KAVELIN_TAR} -DXZ=${KAVELIN_XZ}
        -P ${PROJECT_SOURCE_DIR}/cmake/DistArchive.cmake
    COMMENT "Packing the tracked sources into ${KAVELIN_DIST_NAME}.tar.xz"
    VERBATIM)
