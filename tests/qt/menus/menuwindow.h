// What the menu tests share besides the window fixture: the menu items by
// name, the four states of a game, and everything a menu item must leave alone.
#pragma once

#include "gamesnapshot.h"
#include "qt/gameflow/gameflowfixture.h"

#include <QAction>

// A menu item of the window by its name on the form.
inline QAction *Item(const TfKavelin &Window, const QString &Name) {
    auto *Found = Window.findChild<QAction *>(Name);
    if (!Found)
        qFatal("no menu item %s", qPrintable(Name));
    return Found;
}

// Chooses the item as a click does: a checkable item flips its own mark,
// then its handler runs.
inline void Choose(const TfKavelin &Window, const QString &Name) { Item(Window, Name)->trigger(); }

// The four states of a game, by the caption of the push button.
inline constexpr const char *GameStates[] = {EnglishText::Start, EnglishText::Done,
                                             EnglishText::Show, EnglishText::Stop};

// Compares the parts of a game that tiles and ticks never touch.
#define COMPARE_GAME_FRAME(after, before)                                                          \
    do {                                                                                           \
        const GameSnapshot &FrameAfter = (after), &FrameBefore = (before);                         \
        QCOMPARE(FrameAfter.Caption, FrameBefore.Caption);                                         \
        QCOMPARE(FrameAfter.MovesLabel, FrameBefore.MovesLabel);                                   \
        QCOMPARE(FrameAfter.TimerOn, FrameBefore.TimerOn);                                         \
        QCOMPARE(FrameAfter.TimerInterval, FrameBefore.TimerInterval);                             \
        QCOMPARE(Describe(FrameAfter.StartBoard), Describe(FrameBefore.StartBoard));               \
        QVERIFY(FrameAfter.Moves == FrameBefore.Moves);                                            \
        QCOMPARE(FrameAfter.GameLevel, FrameBefore.GameLevel);                                     \
    } while (false)

// Compares every part of two snapshots but the options and their marks,
// which a menu item is there to change.
#define COMPARE_GAME_VIEWS(after, before)                                                          \
    do {                                                                                           \
        const GameSnapshot &ViewAfter = (after), &ViewBefore = (before);                           \
        COMPARE_GAME_FRAME(ViewAfter, ViewBefore);                                                 \
        QCOMPARE(ViewAfter.MoveLabel, ViewBefore.MoveLabel);                                       \
        QCOMPARE(QStringList(ViewAfter.TileTexts.begin(), ViewAfter.TileTexts.end()),              \
                 QStringList(ViewBefore.TileTexts.begin(), ViewBefore.TileTexts.end()));           \
        QVERIFY(ViewAfter.TileColours == ViewBefore.TileColours);                                  \
        QCOMPARE(Describe(ViewAfter.Board), Describe(ViewBefore.Board));                           \
        QCOMPARE(ViewAfter.MoveCounter, ViewBefore.MoveCounter);                                   \
        QCOMPARE(ViewAfter.EmptyRow, ViewBefore.EmptyRow);                                         \
        QCOMPARE(ViewAfter.EmptyCol, ViewBefore.EmptyCol);                                         \
    } while (false)
