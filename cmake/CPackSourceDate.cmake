# Read by cpack before it packs. cpack gives every file in the archives the time
# in SOURCE_DATE_EPOCH; the date of the changelog's newest entry lets every build
# of one release make the same bytes, from a clone or from the release archive,
# wherever and whenever it runs. A time that the caller sets wins.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    include(${CPACK_KAVELIN_SOURCE_DIR}/cmake/ChangelogDate.cmake)
    kavelin_changelog_epoch(${CPACK_KAVELIN_SOURCE_DIR}/resources/debian/changelog epoch)
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
