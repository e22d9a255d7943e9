// Only read, never run by the tests: a copy of a length that is known only at
// run time into a buffer whose size the compiler knows, the kind of call that
// _FORTIFY_SOURCE turns into its checked variant. Built with nothing but the
// project's own options, it shows whether those options fortify, also when
// the game itself makes no such call. Run with an argument of 16 characters
// or more, it stops with "buffer overflow detected".

#include <cstring>

int main(int argc, char *argv[]) {
    char Buffer[16] = {};
    if (argc > 1)
        std::memcpy(Buffer, argv[1], std::strlen(argv[1]));
    return Buffer[0] == '-' ? 1 : 0;
}
