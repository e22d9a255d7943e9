# What the web front end brings besides the site: the site packed into a
# reproducible zip, and the page's tests and benchmark in a real browser.
include(${PROJECT_SOURCE_DIR}/cmake/ChangelogDate.cmake)
set(changelog ${PROJECT_SOURCE_DIR}/resources/debian/changelog)
kavelin_changelog_epoch(${changelog} KAVELIN_RELEASE_EPOCH)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})

# kavelin-<version>-web/ holds the site, to put on any static web server. The
# zip is dated to the changelog's newest entry (or SOURCE_DATE_EPOCH) and
# packed so that the same site makes the same bytes.
set(KAVELIN_WEB_PACKAGE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-web)
set(KAVELIN_WEB_ZIP ${PROJECT_BINARY_DIR}/${KAVELIN_WEB_PACKAGE_NAME}.zip)
get_target_property(site_files site KAVELIN_SITE_FILES)
add_custom_target(package
    COMMAND ${KAVELIN_PYTHON3} -B ${PROJECT_SOURCE_DIR}/resources/windows/make_zip.py
        --epoch ${KAVELIN_RELEASE_EPOCH}
        ${KAVELIN_WEB_ZIP} ${KAVELIN_WEB_PACKAGE_NAME} ${site_files}
    BYPRODUCTS ${KAVELIN_WEB_ZIP}
    COMMENT "Packing ${KAVELIN_WEB_PACKAGE_NAME}.zip"
    VERBATIM)
add_dependencies(package site)

foreach(dir IN ITEMS tests/web bench/web)
    add_subdirectory(${PROJECT_SOURCE_DIR}/${dir} ${PROJECT_BINARY_DIR}/${dir})
endforeach()
