# The puzzle, the game and the rooms beside it (the form, the texts) on their
# own, with GoogleTest and without any toolkit, for every front end: compiled
# by this build's compiler with its options, the game's own, and run where
# that compiler's programs run: natively, under Wine for MinGW, under node for
# emscripten. A difference that one compiler makes in the game fails here.
# Read by the top level once the game and the shared rooms exist, before the
# front end's own tests.

if(CMAKE_CROSSCOMPILING)
    # Debian's GoogleTest library is built for the host; its sources
    # (package googletest) build it with this compiler too.
    set(KAVELIN_GOOGLETEST_SOURCE /usr/src/googletest/googletest)
    if(NOT EXISTS ${KAVELIN_GOOGLETEST_SOURCE}/CMakeLists.txt)
        message(FATAL_ERROR "GoogleTest's sources are not in ${KAVELIN_GOOGLETEST_SOURCE}: "
            "install Debian's package googletest")
    endif()
    set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
    set(INSTALL_GTEST OFF)
    add_subdirectory(${KAVELIN_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    # Third-party code: its warnings are not ours to fix.
    foreach(library gtest gtest_main)
        target_compile_options(${library} PRIVATE -w)
    endforeach()
else()
    find_package(GTest REQUIRED)
endif()

# Under Wine the tests share a prefix of their own, made fresh at the start of
# each test run; never the user's ~/.wine.
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    set(rooms_wine_prefix ${PROJECT_BINARY_DIR}/tests/rooms-wineprefix)
    add_test(NAME test_rooms_wine_prefix
        COMMAND ${KAVELIN_PYTHON3} ${PROJECT_SOURCE_DIR}/tests/win32/make_prefix.py
            ${CMAKE_CROSSCOMPILING_EMULATOR} ${rooms_wine_prefix})
    set_tests_properties(test_rooms_wine_prefix PROPERTIES LABELS "rooms;wine" TIMEOUT 300
        FIXTURES_SETUP rooms_wine_prefix ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
endif()

# kavelin_add_gtest(name SOURCES ... LIBS ...): a test written with GoogleTest,
# for what is plain C++ and needs no toolkit. add_test runs a cross-compiled
# one through CMAKE_CROSSCOMPILING_EMULATOR (wine64, node).
function(kavelin_add_gtest name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS rooms)
    if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
        # A console program that needs no DLL of MinGW's, as the game needs none.
        target_link_options(${name} PRIVATE -static)
        set_tests_properties(${name} PROPERTIES LABELS "rooms;wine" TIMEOUT 300
            FIXTURES_REQUIRED rooms_wine_prefix
            ENVIRONMENT "WINEPREFIX=${rooms_wine_prefix};WINEDEBUG=-all")
    elseif(CMAKE_SYSTEM_NAME STREQUAL "Emscripten")
        # WebAssembly as the page runs it, for node, whose exit status is the
        # test's; the .wasm inside the script, as this node fetches a .wasm
        # by URL and not by path.
        target_link_options(${name} PRIVATE -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sSINGLE_FILE=1)
        set_tests_properties(${name} PROPERTIES LABELS "rooms;node")
    endif()
endfunction()

kavelin_add_gtest(test_board SOURCES ${CMAKE_CURRENT_LIST_DIR}/puzzle/test_board.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boards.h LIBS kavelin_puzzle)
kavelin_add_gtest(test_scramble SOURCES ${CMAKE_CURRENT_LIST_DIR}/puzzle/test_scramble.cpp
    ${CMAKE_CURRENT_LIST_DIR}/boards.h LIBS kavelin_puzzle)
# The sources built alone by the host's compiler, and the rooms' directions.
if(NOT CMAKE_CROSSCOMPILING)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    add_test(NAME test_outside_build
        COMMAND ${CMAKE_COMMAND} -DCXX=${CMAKE_CXX_COMPILER}
                -DSRC=${PROJECT_SOURCE_DIR}/src
                -DPROGRAM=${CMAKE_CURRENT_LIST_DIR}/puzzle/outside_program.cpp
                -DOUT=${PROJECT_BINARY_DIR}/tests
                -P ${CMAKE_CURRENT_LIST_DIR}/puzzle/outside_build.cmake)
endif()
foreach(dir game form texts wiring)
    add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/${dir} ${PROJECT_BINARY_DIR}/tests/${dir})
endforeach()
