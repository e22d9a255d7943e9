# Hardening of everything the project builds: a position-independent
# executable, a read-only relocation table resolved at start-up, stack
# canaries, and checked variants of the C library's buffer functions.

# Gives -fPIC to libraries and -fPIE to executables; Qt's own targets then add
# -fPIC, which Qt built with reduced relocations insists on for code that
# links it. -fPIC code links into a PIE just as well.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
# Without this check CMake leaves the executables' link line alone and the
# result would be PIE only where the compiler happens to default to it.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

add_compile_options(-fstack-protector-strong)
add_link_options(-Wl,-z,relro,-z,now)

# _FORTIFY_SOURCE does nothing without optimisation, and under AddressSanitizer
# the checked functions would stand between the program and the interceptors
# that find the same faults more precisely. The compiler may already define
# it, with another level.
if(NOT KAVELIN_SANITIZE)
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
