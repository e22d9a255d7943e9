// What the menu tests share besides the window fixture: the menu items by
// name, the four states of a game, and everything a menu item must leave alone.
#pragma once

#include "gameflow/gameflowfixture.h"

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

// Everything of a game that a menu item other than Game > New and Exit must
// not change.
struct GameView {
    QString Button;
    QString MovesLabel;
    QString MoveLabel;
    TBoard Shown;
    QList<QColor> Colours;
    bool TimerOn = false;
    int TimerInterval = 0;
    TBoard Board;
    TBoard StartBoard;
    TMoves Moves;
    std::int32_t GameLevel = 0;
    std::int32_t MoveCounter = 0;
    std::int32_t EmptyRow = 0;
    std::int32_t EmptyCol = 0;
};

inline GameView ViewOf(const TfKavelin &Window) {
    return {Window.btStart->text(),    Window.laMoves->text(), Window.laMove->text(),
            BoardShown(Window),        TileColours(Window),    Window.tiShow->isActive(),
            Window.tiShow->interval(), Window.Game.Board,      Window.Game.StartBoard,
            Window.Game.Moves,         Window.Game.GameLevel,  Window.Game.MoveCounter,
            Window.Game.EmptyRow,      Window.Game.EmptyCol};
}

// Compares the parts of a game that tiles and ticks never touch.
#define COMPARE_GAME_FRAME(after, before)                                                          \
    do {                                                                                           \
        QCOMPARE((after).Button, (before).Button);                                                 \
        QCOMPARE((after).MovesLabel, (before).MovesLabel);                                         \
        QCOMPARE((after).TimerOn, (before).TimerOn);                                               \
        QCOMPARE((after).TimerInterval, (before).TimerInterval);                                   \
        QCOMPARE(Describe((after).StartBoard), Describe((before).StartBoard));                     \
        QVERIFY((after).Moves == (before).Moves);                                                  \
        QCOMPARE((after).GameLevel, (before).GameLevel);                                           \
    } while (false)

// Compares every part of two views.
#define COMPARE_GAME_VIEWS(after, before)                                                          \
    do {                                                                                           \
        COMPARE_GAME_FRAME(after, before);                                                         \
        QCOMPARE((after).MoveLabel, (before).MoveLabel);                                           \
        QCOMPARE(Describe((after).Shown), Describe((before).Shown));                               \
        QCOMPARE((after).Colours, (before).Colours);                                               \
        QCOMPARE(Describe((after).Board), Describe((before).Board));                               \
        QCOMPARE((after).MoveCounter, (before).MoveCounter);                                       \
        QCOMPARE((after).EmptyRow, (before).EmptyRow);                                             \
        QCOMPARE((after).EmptyCol, (before).EmptyCol);                                             \
    } while (false)
