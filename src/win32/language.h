// The player's language, chosen once at start-up before the window is built.
#pragma once

#include "texts/translation.h"

// The translation for the first of the user's preferred UI languages that
// the game has one for; English when an English entry comes first or none
// has one.
TTranslation PlayerTranslation();
