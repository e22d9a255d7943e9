// The player's language, chosen once at start-up before the window is built.
#pragma once

#include <QString>

class QCoreApplication;

// Installs the game's translation and Qt's own for the player's languages
// (the system's, unless the messages locale is C or POSIX, which means the
// source texts), chosen by the game's one rule (texts/languagechoice.h)
// among the translations embedded as :/i18n/kavelin_<name>.qm. Loads nothing when English is
// chosen. Returns the language installed, or an empty string.
QString InstallTranslations(QCoreApplication &Application);
