// The translations of one Linguist file, looked up as the game looks them up:
// by context, source text and disambiguation. With no file, every text is its
// own source: the English the game shows untranslated.
#pragma once

#include <QFile>
#include <QHash>
#include <QString>
#include <QXmlStreamReader>

class LinguistFile {
public:
    LinguistFile() = default;
    explicit LinguistFile(const QString &Path) {
        QFile File(Path);
        if (!File.open(QIODevice::ReadOnly)) {
            Error = Path + QStringLiteral(": cannot be read");
            return;
        }
        QXmlStreamReader Xml(&File);
        QString Context, Source, Comment, Translation;
        while (!Xml.atEnd()) {
            Xml.readNext();
            if (!Xml.isStartElement())
                continue;
            const auto Name = Xml.name();
            if (Name == QLatin1String("name"))
                Context = Xml.readElementText();
            else if (Name == QLatin1String("message"))
                Source = Comment = Translation = QString();
            else if (Name == QLatin1String("source"))
                Source = Xml.readElementText();
            else if (Name == QLatin1String("comment"))
                Comment = Xml.readElementText();
            else if (Name == QLatin1String("translation"))
                Texts.insert(Key(Context, Source, Comment), Xml.readElementText());
        }
        if (Xml.hasError())
            Error = Path + QStringLiteral(": ") + Xml.errorString();
    }

    // The translation in context TfKavelin, where all of the game's texts are.
    QString operator()(const char *Source, const char *Comment = nullptr) const {
        const QString Text = QString::fromUtf8(Source);
        return Texts.value(Key(QStringLiteral("TfKavelin"), Text, QString::fromUtf8(Comment)),
                           Text);
    }

    QString Error;

private:
    static QString Key(const QString &Context, const QString &Source, const QString &Comment) {
        return Context + QChar(0) + Source + QChar(0) + Comment;
    }
    QHash<QString, QString> Texts;
};
