# The web front end's settings for the whole build: the game compiled small,
# as a page's first visit downloads it. Neither exceptions nor run-time type
# information are used by the game, and both cost the download. The whole
# program is optimised at link time, across the game's libraries.
add_compile_options(-Oz -flto -fno-exceptions -fno-rtti)
add_link_options(-flto)
