#include "window/translated.h"

#include "widgets/utf16.h"

#include <QCoreApplication>

QString Translated(const TText &Text) {
    return QCoreApplication::translate(Text.Context, Text.Source, Text.Disambiguation);
}

QString TranslatedAboutText() {
    return ToQString(AboutText([](const TText &Text) { return ToUtf16(Translated(Text)); }));
}
