// The tests' boards for the Qt tests: those of boards.h, described as a
// QString and carried in QtTest's data tables.
#pragma once

#include "boards.h"

#include <QMetaType>
#include <QString>

inline QString Describe(const TBoard &Board) { return QString::fromStdString(BoardText(Board)); }

Q_DECLARE_METATYPE(TBoard)
