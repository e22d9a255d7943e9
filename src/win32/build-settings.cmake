# The Win32 front end's settings for the whole build: the resource compiler for
# the icon and the manifest, and each function and datum in its own section,
# for the linker to drop what the program never reaches.
enable_language(RC)
add_compile_options(-ffunction-sections -fdata-sections)
