# Tests that build the game again in a tree of their own. Each takes up to four
# of the machine's processors from ctest, and builds with as many jobs, so that
# the rest of the suite goes on beside it; and each starts first, being the
# longest, instead of holding up the end of a run.
function(kavelin_test_builds_again test)
    cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
    if(cores GREATER 4)
        set(cores 4)
    endif()
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT KAVELIN_BUILD_JOBS=${cores})
    set_tests_properties(${test} PROPERTIES PROCESSORS ${cores} COST 1000)
endfunction()
