# Run by the `dist` target: cmake -DSOURCE_DIR=... -DTOP=kavelin-<version>
# -DARCHIVE=.../kavelin-<version>.tar.xz -DFILE_LIST=... -DGIT=... -DTAR=... -DXZ=...
# -P DistArchive.cmake
#
# Everything that could differ between two runs is fixed, so that the same
# sources make the same bytes: the set of files (what git tracks, as it stands
# in the working tree), their order (sorted by bytes, each folder before what it
# holds), owners (root, 0/0), modes (0644, or 0755 for folders and programs), a
# single date (see ChangelogDate.cmake) and a single-threaded xz.
include(${CMAKE_CURRENT_LIST_DIR}/ChangelogDate.cmake)

foreach(tool GIT TAR XZ)
    if(NOT EXISTS "${${tool}}")
        string(TOLOWER ${tool} name)
        set(package ${name})
        if(name STREQUAL "xz")
            set(package xz-utils)
        endif()
        message(FATAL_ERROR "dist: ${name} not found (Debian package ${package}); "
            "configure again once it is installed")
    endif()
endforeach()

# An unpacked release archive has no history to say which files belong to the
# sources and which were made by a build or left by a user; packing whatever
# lies there would not give back the archive it came from.
execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --show-toplevel
    OUTPUT_VARIABLE toplevel OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed ERROR_QUIET)
file(REAL_PATH "${SOURCE_DIR}" source_real)
if(NOT failed)
    file(REAL_PATH "${toplevel}" toplevel)
endif()
if(failed OR NOT toplevel STREQUAL source_real)
    message(FATAL_ERROR "dist: ${SOURCE_DIR} is not a git clone. The release archive is "
        "made from a clone, of the files that git tracks; a tree unpacked from a release "
        "archive is that release already, and its package is made with the `package` target.")
endif()

if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
    if(NOT epoch MATCHES "^[0-9]+$")
        message(FATAL_ERROR "dist: SOURCE_DATE_EPOCH is not a number of seconds: ${epoch}")
    endif()
else()
    kavelin_changelog_epoch(${SOURCE_DIR}/resources/debian/changelog epoch)
endif()

execute_process(COMMAND ${GIT} -c core.quotePath=false ls-files --cached
    WORKING_DIRECTORY ${SOURCE_DIR}
    OUTPUT_VARIABLE tracked RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "dist: git ls-files failed in ${SOURCE_DIR}")
endif()
# A semicolon would split a name in a CMake list, and git quotes a name that it
# cannot print as it stands; the project has neither.
if(tracked MATCHES ";")
    message(FATAL_ERROR "dist: a tracked file's name holds a semicolon")
endif()
string(REPLACE "\n" ";" tracked "${tracked}")
set(entries .)
foreach(name IN LISTS tracked)
    if(name STREQUAL "")
        continue()
    endif()
    if(name MATCHES "^\"")
        message(FATAL_ERROR "dist: cannot pack the file name ${name}")
    endif()
    if(NOT EXISTS ${SOURCE_DIR}/${name} AND NOT IS_SYMLINK ${SOURCE_DIR}/${name})
        continue() # deleted, not yet committed: the warning below names it
    endif()
    list(APPEND entries ./${name})
    # tar writes folders only when it is told of them, and each one once.
    get_filename_component(folder ${name} DIRECTORY)
    while(NOT folder STREQUAL "")
        list(APPEND entries ./${folder})
        get_filename_component(folder ${folder} DIRECTORY)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES entries)
list(SORT entries COMPARE STRING)
list(JOIN entries "\n" listing)
file(WRITE ${FILE_LIST} "${listing}\n")

execute_process(COMMAND ${GIT} status --porcelain --untracked-files=no
    WORKING_DIRECTORY ${SOURCE_DIR}
    OUTPUT_VARIABLE changed OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT changed STREQUAL "")
    message(WARNING "dist: the archive holds changes that are not committed:\n${changed}")
endif()

set(partial ${ARCHIVE}.part)
execute_process(
    COMMAND ${TAR} --create --file=- --directory=${SOURCE_DIR}
        --no-recursion --verbatim-files-from --files-from=${FILE_LIST}
        --format=gnu --hard-dereference
        --owner=root:0 --group=root:0 --mtime=@${epoch} --mode=u+rw,go+rX,go-w
        "--transform=s,^\\.,${TOP},S"
    COMMAND ${XZ} --compress --stdout -6 --threads=1 --check=crc64
    OUTPUT_FILE ${partial}
    RESULTS_VARIABLE results)
if(NOT results MATCHES "^0;0$")
    file(REMOVE ${partial})
    message(FATAL_ERROR "dist: tar and xz ended with ${results}")
endif()
file(RENAME ${partial} ${ARCHIVE})
file(SHA256 ${ARCHIVE} digest)
message(STATUS "${ARCHIVE}\n   sha256 ${digest}")
