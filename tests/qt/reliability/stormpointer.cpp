/*
 * Gives the window mouse input at chosen points and finds the boxes to aim at. Click, DoubleClick
 * and Drag all end in Send and share a made-up clock, Timestamp, whose steps decide what Qt takes
 * for a double click. The box methods read the live widgets in window coordinates, and Inside and
 * OnOutline draw random points with the caller's generator.
 */
#include "stormpointer.h"

#include "widgets/shape.h"
#include "widgets/statictext.h"
#include "window/kavelin.h"

#include <QWindow>

// QtGui's own entry for the platform's mouse events; QTest's clicks use it
// too, then run the event loop, which the storm must not do on every click.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace {
// Longer than any double-click interval.
constexpr int ApartMs = 1000;
} // namespace

// The window must have been shown first: without a native window, windowHandle() is null and Send
// has nothing to map through.
StormPointer::StormPointer(TfKavelin &Window) : Window(Window), Handle(Window.windowHandle()) {}

// Held is the state after the event, so a press includes its own button and a release leaves it
// out.
void StormPointer::Send(QPoint Where, Qt::MouseButtons Held, Qt::MouseButton Button, int Type) {
    qt_handleMouseEvent(Handle, Where, Handle->mapToGlobal(Where), Held, Button,
                        static_cast<QEvent::Type>(Type), Qt::NoModifier, Timestamp);
}

void StormPointer::Click(QPoint Where, Qt::MouseButton Button) {
    Timestamp += ApartMs;
    Send(Where, Button, Button, QEvent::MouseButtonPress);
    Send(Where, Qt::NoButton, Button, QEvent::MouseButtonRelease);
}

void StormPointer::DoubleClick(QPoint Where) {
    Timestamp += ApartMs;
    Send(Where, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    Send(Where, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    // Only 1 ms on, against 1000 between separate clicks, so the second press falls within the
    // double-click interval.
    Timestamp += 1;
    Send(Where, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    Send(Where, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

void StormPointer::Drag(QPoint From, QPoint To) {
    Timestamp += ApartMs;
    Send(From, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    Timestamp += 1;
    // A move changes no button, so it names none, while the left one stays held.
    Send(To, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
    Send(To, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

QRect StormPointer::InWindow(const QWidget *Widget) const {
    return QRect(Widget->mapTo(&Window, QPoint(0, 0)), Widget->size());
}

QRect StormPointer::TextBox(Cell Tile) const { return InWindow(Window.Texts[Tile.Row][Tile.Col]); }
QRect StormPointer::ShapeBox(Cell Tile) const {
    return InWindow(Window.Shapes[Tile.Row][Tile.Col]);
}
QRect StormPointer::Button() const { return InWindow(Window.btStart); }
QRect StormPointer::Board() const { return ShapeBox({1, 1}).united(ShapeBox({4, 4})); }

std::optional<Cell> StormPointer::TileAt(QPoint Where) const {
    for (int Row = 1; Row <= 4; ++Row)
        for (int Col = 1; Col <= 4; ++Col)
            if (TextBox({Row, Col}).contains(Where))
                return Cell{Row, Col};
    return std::nullopt;
}

QPoint StormPointer::Inside(std::mt19937 &Random, const QRect &Box) {
    // right() and bottom() are the last pixels inside, which suits the inclusive bounds. Box must
    // not be empty, since the lower bound may not exceed the upper.
    std::uniform_int_distribution<int> X(Box.left(), Box.right());
    std::uniform_int_distribution<int> Y(Box.top(), Box.bottom());
    // Drawn in a statement of its own: the order in which arguments are evaluated is open, and
    // swapping the two draws would change what a seed replays.
    const int Px = X(Random);
    return QPoint(Px, Y(Random));
}

std::optional<QPoint> StormPointer::OnOutline(std::mt19937 &Random, Cell Tile) const {
    const QRect Outer = ShapeBox(Tile);
    const QRect Inner = TextBox(Tile);
    // The frame as four strips; a strip of no width is left out.
    QRect Strips[4] = {
        QRect(QPoint(Outer.left(), Outer.top()), QPoint(Outer.right(), Inner.top() - 1)),
        QRect(QPoint(Outer.left(), Inner.bottom() + 1), QPoint(Outer.right(), Outer.bottom())),
        QRect(QPoint(Outer.left(), Outer.top()), QPoint(Inner.left() - 1, Outer.bottom())),
        QRect(QPoint(Inner.right() + 1, Outer.top()), QPoint(Outer.right(), Outer.bottom())),
    };
    int Usable[4];
    int Count = 0;
    // With both tops at 20 the upper strip would run from 20 to 19, which isValid() refuses.
    for (int Strip = 0; Strip < 4; ++Strip)
        if (Strips[Strip].isValid())
            Usable[Count++] = Strip;
    if (Count == 0)
        return std::nullopt;
    // Each usable strip is equally likely, whatever its area.
    const int Pick = std::uniform_int_distribution<int>(0, Count - 1)(Random);
    return Inside(Random, Strips[Usable[Pick]]);
}
