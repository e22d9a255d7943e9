// Everything of the game that an action may change: the window's form state
// and what the player sees of it. A test takes one before an action and
// compares it, field by field, with the one it expects afterwards.
#pragma once

#include "boardfixture.h"
#include "game/formstate.h"

#include <QRgb>
#include <QString>

#include <array>

class TfKavelin;

struct GameSnapshot : TFormState {
    QString Caption;
    bool TimerOn = false;
    int TimerInterval = 0;
    QString MovesLabel;
    QString MoveLabel;
    std::array<QString, 16> TileTexts;
    std::array<QRgb, 16> TileColours{};
    std::array<bool, 3> LevelMarks{};
    std::array<bool, 5> IntervalMarks{};
};

GameSnapshot SnapshotOf(const TfKavelin &Window);

// What the sixteen tiles of a window showing Board look like.
void ShowOnTiles(const TBoard &Board, GameSnapshot &Snapshot);

// Names the first field in which the two differ, with both values; empty
// when they agree.
QString FirstDifference(const GameSnapshot &Expected, const GameSnapshot &Actual);
