# Cross-building the Windows game on Debian with its MinGW-w64 compiler, the
# POSIX-threads flavour, whose C++ library has the whole of <thread> and
# <mutex>. Wine runs what it builds, so ctest can run the Windows programs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KAVELIN_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KAVELIN_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KAVELIN_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KAVELIN_MINGW}-windres)

# Libraries and headers come from the MinGW tree only; programs the build runs
# (Python, the generators) are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${KAVELIN_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
