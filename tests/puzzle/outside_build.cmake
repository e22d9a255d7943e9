# Compiles the puzzle and the game sources alone, with the texts they use,
# with src/ on the include path and runs the result; also makes sure that
# they, the rooms beside the game (the form and the texts) and the wiring
# above it include nothing of a toolkit, neither Qt nor Windows.
file(GLOB sources ${SRC}/puzzle/*.cpp ${SRC}/game/*.cpp ${SRC}/texts/text.cpp)
file(GLOB shared ${SRC}/form/*.cpp ${SRC}/form/*.h ${SRC}/texts/*.cpp ${SRC}/texts/*.h)
file(GLOB headers ${SRC}/puzzle/*.h ${SRC}/game/*.h)
file(GLOB wiring ${SRC}/wiring/*.cpp ${SRC}/wiring/*.h)
foreach(file IN LISTS sources shared headers wiring)
    file(STRINGS ${file} toolkit_lines
        REGEX "#include *<Q|#include *\"Q|Q_OBJECT|#include *<[Ww]indows.h>|#include *<win")
    if(toolkit_lines)
        message(FATAL_ERROR "${file} reaches for a toolkit: ${toolkit_lines}")
    endif()
endforeach()
# The rooms beside the game point away from it: the game includes them, never
# the other way round.
foreach(file IN LISTS shared)
    file(STRINGS ${file} game_lines REGEX "#include *\"game/")
    if(game_lines)
        message(FATAL_ERROR "${file} reaches into the game: ${game_lines}")
    endif()
endforeach()
execute_process(
    COMMAND ${CXX} -std=c++20 -Wall -Wextra -Werror -I${SRC} ${sources} ${PROGRAM}
            -o ${OUT}/outside_program
    RESULT_VARIABLE built)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "the puzzle and game sources do not build alone")
endif()
execute_process(COMMAND ${OUT}/outside_program RESULT_VARIABLE ran)
if(NOT ran EQUAL 0)
    message(FATAL_ERROR "the outside program failed")
endif()
