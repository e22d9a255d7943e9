# The same commit builds the same bytes wherever it is checked out: file names
# that the compiler records (__FILE__, debug information) are written relative
# to the source and build trees. Debug builds keep the full names, which the
# debugger needs to find the sources from any directory.
add_compile_options(
    "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
    # GCC tries the last map first, so files in a build tree inside the
    # source tree take this one.
    "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>")
