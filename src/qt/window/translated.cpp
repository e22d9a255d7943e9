/*
 * Looks a text up in the application's installed translators; Qt returns the source when none has
 * it.
 */
#include "window/translated.h"

#include <QCoreApplication>

QString Translated(const TText &Text) {
    return QCoreApplication::translate(Text.Context, Text.Source, Text.Disambiguation);
}
