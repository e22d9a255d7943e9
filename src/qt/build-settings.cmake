# The Qt front end's settings for the whole build: the hardening of every
# program, the sanitizers when asked for, and Qt itself.
include(${PROJECT_SOURCE_DIR}/cmake/Hardening.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/Sanitizers.cmake)

# Found here for the whole tree: the window library's embedded translations
# bring Qt's targets into every directory that links it.
find_package(Qt6 REQUIRED COMPONENTS Core Widgets)
