#include "app/language.h"

#include "texts/languagechoice.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <string>
#include <vector>

namespace {

QString TranslationFile(const QString &Name) {
    return QStringLiteral(":/i18n/kavelin_%1.qm").arg(Name);
}

// As gettext has it: a C or POSIX messages locale asks for the untranslated
// texts, whatever LANGUAGE lists.
bool MessagesInCLocale() {
    for (const char *Variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray Value = qgetenv(Variable);
        if (Value.isEmpty())
            continue;
        return Value == "C" || Value.startsWith("C.") || Value == "POSIX";
    }
    return false;
}

// The first of the player's languages that the game has a translation for,
// or an empty string for English.
QString PlayersLanguage(const QStringList &UiLanguages) {
    std::vector<std::string> Entries;
    for (const QString &Entry : UiLanguages)
        Entries.push_back(Entry.toStdString());
    const std::string Name = ChosenLanguage(Entries, [](std::string_view Name) {
        return QFile::exists(TranslationFile(QString::fromUtf8(Name.data(), Name.size())));
    });
    return QString::fromStdString(Name);
}

} // namespace

QString InstallTranslations(QCoreApplication &Application) {
    if (MessagesInCLocale())
        return QString();
    const QString Language = PlayersLanguage(QLocale::system().uiLanguages());
    if (Language.isEmpty())
        return QString();
    auto *Game = new QTranslator(&Application);
    if (!Game->load(TranslationFile(Language))) {
        delete Game;
        return QString();
    }
    QCoreApplication::installTranslator(Game);
    // Qt's own texts, the dialogs' buttons among them, in the same language;
    // where Qt has none, its buttons stay English.
    auto *Qt = new QTranslator(&Application);
    if (Qt->load(QStringLiteral("qtbase_") + Language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(Qt);
    else
        delete Qt;
    return Language;
}
