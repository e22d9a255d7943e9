# What the Win32 front end brings besides the program: the zip and the MSI,
# the tests of the program and of its packages under Wine, and the start-up
# benchmark's bare Win32 window.
include(${PROJECT_SOURCE_DIR}/cmake/WindowsPackaging.cmake)
foreach(dir IN ITEMS tests/win32 bench/windows)
    add_subdirectory(${PROJECT_SOURCE_DIR}/${dir} ${PROJECT_BINARY_DIR}/${dir})
endforeach()
