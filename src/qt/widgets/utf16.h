// Text between the game and Qt: both hold it in UTF-16, so it crosses as is.
#pragma once

#include <QString>

#include <string>
#include <string_view>

inline QString ToQString(std::u16string_view Text) {
    return QString(reinterpret_cast<const QChar *>(Text.data()),
                   static_cast<qsizetype>(Text.size()));
}

inline std::u16string ToUtf16(const QString &Text) { return Text.toStdU16String(); }
