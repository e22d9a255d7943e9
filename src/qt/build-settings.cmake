# The Qt front end's settings for the whole build: the hardening of every
# program, the sanitizers when asked for, and Qt itself.
include(${PROJECT_SOURCE_DIR}/cmake/Hardening.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/Sanitizers.cmake)

# Qt is found once, here at the top, for the whole tree: the window library's
# embedded translations bring Qt's targets into every directory that links it,
# and the tests and benchmarks of this front end link Qt too.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets DBus LinguistTools Test)
