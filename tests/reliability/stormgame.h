// Everything of the game that an action may change: the window's form state
// and what the player sees of it. The storm takes one before each action and
// compares it, field by field, with the one it expects afterwards.
#pragma once

#include "boardfixture.h"
#include "puzzle/scramble.h"

#include <QRgb>
#include <QString>

#include <array>

class TfKavelin;

struct GameSnapshot {
    QString Caption;
    bool TimerOn = false;
    int TimerInterval = 0;
    std::int32_t GameLevel = 0;
    std::int32_t SelectedLevel = 0;
    std::int32_t ShowInterval = 0;
    std::int32_t EmptyRow = 0;
    std::int32_t EmptyCol = 0;
    std::int32_t MoveCounter = 0;
    TBoard Board{};
    TBoard StartBoard{};
    TMoves Moves;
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
