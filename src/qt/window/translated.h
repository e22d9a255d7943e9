// The game's texts in the player's language, as Qt translates them.
#pragma once

#include "game/gametexts.h"

#include <QString>

QString Translated(const TText &Text);

// The about text: its first line, an empty line, and the version line.
QString TranslatedAboutText();
