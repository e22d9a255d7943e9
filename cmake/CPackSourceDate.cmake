# Read by cpack before it packs. cpack gives every file in the archives the time
# in SOURCE_DATE_EPOCH; taking the time of the commit being packed lets two
# builds of one commit make the same bytes wherever and whenever they run. A
# time that the caller sets wins; without git and without one, cpack takes the
# time of day.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_KAVELIN_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND commit_time MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
    endif()
endif()
