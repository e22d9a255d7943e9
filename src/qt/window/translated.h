// The game's texts in the player's language, as Qt translates them.
#pragma once

#include "game/gametexts.h"

#include <QString>

QString Translated(const TText &Text);
