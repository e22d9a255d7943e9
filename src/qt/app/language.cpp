#include "app/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QString TranslationFile(const QString &Name) {
    return QStringLiteral(":/i18n/kavelin_%1.qm").arg(Name);
}

// "de-Latn-DE" stands for a translation "de_Latn_DE", then "de_Latn", then
// "de": the most particular one the game has.
QString TranslationFor(const QString &UiLanguage) {
    QString Name = UiLanguage;
    Name.replace(QLatin1Char('-'), QLatin1Char('_'));
    for (;;) {
        if (QFile::exists(TranslationFile(Name)))
            return Name;
        const qsizetype Cut = Name.lastIndexOf(QLatin1Char('_'));
        if (Cut < 0)
            return QString();
        Name.truncate(Cut);
    }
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

} // namespace

QString ChosenLanguage(const QStringList &UiLanguages) {
    for (const QString &Entry : UiLanguages) {
        const QLocale Locale(Entry);
        // English is the source: it needs no translation and ends the search.
        if (Locale.language() == QLocale::English)
            return QString();
        // An entry Qt cannot place (a misspelt name) reads as C: skip it.
        if (Locale.language() == QLocale::C)
            continue;
        const QString Name = TranslationFor(Entry);
        if (!Name.isEmpty())
            return Name;
    }
    return QString();
}

QString InstallTranslations(QCoreApplication &Application) {
    if (MessagesInCLocale())
        return QString();
    const QString Language = ChosenLanguage(QLocale::system().uiLanguages());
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
