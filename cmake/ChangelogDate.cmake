# The date of a release is the date of its newest entry in the Debian
# changelog. It travels with the sources, in a clone and in an unpacked release
# archive alike, where the time of a commit does not; Debian's own tools take a
# package's date from the same line (dpkg-parsechangelog -STimestamp).

# kavelin_changelog_epoch(changelog out_var): the seconds since 1970 of the
# trailer line (" -- name <address>  date") that closes the file's first entry.
# Fails with the line at fault rather than let a build fall back on the time of
# day.
function(kavelin_changelog_epoch changelog out_var)
    file(STRINGS "${changelog}" trailers REGEX "^ -- ")
    if(NOT trailers)
        message(FATAL_ERROR "${changelog}: no entry ends in a line \" -- name <address>  date\"")
    endif()
    list(GET trailers 0 trailer)
    # The form that dpkg reads: the month is English and abbreviated, the zone
    # a numeric offset.
    set(day "([0-9][0-9]?)")
    set(month "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)")
    set(clock "([0-9][0-9]?):([0-9][0-9]):([0-9][0-9])")
    set(zone "([-+])([0-9][0-9])([0-9][0-9])")
    # The week day may be left out and says nothing that the date does not.
    string(REGEX REPLACE "^ -- .*<.*>  ?([A-Za-z]+, *)?" "" date "${trailer}")
    if(date STREQUAL trailer OR NOT date MATCHES "^${day} +${month} +([0-9][0-9][0-9][0-9]) +${clock} +${zone} *$")
        message(FATAL_ERROR "${changelog}: the newest entry's date is not in the form "
            "\"Wed, 16 Dec 2026 12:00:00 +0000\": ${trailer}")
    endif()
    set(d ${CMAKE_MATCH_1})
    set(y ${CMAKE_MATCH_3})
    set(hour ${CMAKE_MATCH_4})
    set(minute ${CMAKE_MATCH_5})
    set(second ${CMAKE_MATCH_6})
    set(sign ${CMAKE_MATCH_7})
    set(zone_seconds "${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60")
    set(month_name ${CMAKE_MATCH_2})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${month_name} m)
    math(EXPR m "${m} + 1")

    # Days since 1970-01-01 in the proleptic Gregorian calendar, counted from a
    # year that starts in March so that the leap day falls at its end.
    if(m LESS_EQUAL 2)
        math(EXPR y "${y} - 1")
        math(EXPR shifted_month "${m} + 9")
    else()
        math(EXPR shifted_month "${m} - 3")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR year_of_era "${y} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${d} - 1")
    math(EXPR day_of_era
        "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")

    # The clock reads local time at the offset; UTC is that time less the offset.
    math(EXPR epoch "${days} * 86400 + ${hour} * 3600 + ${minute} * 60 + ${second} ${sign} -1 * (${zone_seconds})")
    set(${out_var} ${epoch} PARENT_SCOPE)
endfunction()
