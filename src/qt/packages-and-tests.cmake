# What the Qt front end brings besides the program: the installed files and the
# manual page, the tests and the benchmarks, the Debian package and the release
# archive.
include(${PROJECT_SOURCE_DIR}/cmake/Resources.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/Documentation.cmake)
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/qt ${PROJECT_BINARY_DIR}/tests/qt)
add_subdirectory(${PROJECT_SOURCE_DIR}/bench ${PROJECT_BINARY_DIR}/bench)
include(${PROJECT_SOURCE_DIR}/cmake/Packaging.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/Dist.cmake)
