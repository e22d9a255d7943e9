// The player's language, chosen once at start-up before the window is built.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The first of the player's languages, in their order, that the game has a
// translation for ("de", "pt_BR"), or an empty string when English comes
// first or none of them has one. Translations are looked for as
// :/i18n/kavelin_<name>.qm.
QString ChosenLanguage(const QStringList &UiLanguages);

// Installs the game's translation and Qt's own for the player's languages
// (the system's, unless the messages locale is C or POSIX, which means the
// source texts). Loads nothing when English is chosen. Returns the language
// installed, or an empty string.
QString InstallTranslations(QCoreApplication &Application);
