// A mouse for the storm: presses and releases handed to the window as the
// platform hands them over, so that Qt finds the widget under the pointer,
// grabs it while a button is held, builds double clicks and drops input
// while a modal dialog blocks the window. Unlike QTest's window clicks it
// does not run the event loop after every event.
#pragma once

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <optional>
#include <random>

class QWindow;
class TfKavelin;

struct Cell {
    int Row = 0;
    int Col = 0;
};

class StormPointer {
public:
    explicit StormPointer(TfKavelin &Window);

    void Click(QPoint Where, Qt::MouseButton Button = Qt::LeftButton);
    // Two clicks at one place, quick enough for Qt to see a double click.
    void DoubleClick(QPoint Where);
    // Press at From, move and release at To.
    void Drag(QPoint From, QPoint To);

    // Boxes in the window's coordinates.
    QRect TextBox(Cell Tile) const;
    QRect ShapeBox(Cell Tile) const;
    QRect Button() const;
    // The board from its top left shape to its bottom right one.
    QRect Board() const;

    // The tile whose text box holds Where: the one a click there reaches.
    std::optional<Cell> TileAt(QPoint Where) const;

    static QPoint Inside(std::mt19937 &Random, const QRect &Box);
    // A point of the frame that the shape shows around the tile's text box,
    // or nothing when the text covers the whole shape.
    std::optional<QPoint> OnOutline(std::mt19937 &Random, Cell Tile) const;

private:
    void Send(QPoint Where, Qt::MouseButtons Held, Qt::MouseButton Button, int Type);
    QRect InWindow(const class QWidget *Widget) const;

    TfKavelin &Window;
    QWindow *Handle;
    // Far apart unless a double click is wanted, so that two clicks in a
    // row on one tile stay two single clicks, as a player's would be.
    int Timestamp = 0;
};
