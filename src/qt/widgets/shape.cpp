#include "widgets/shape.h"

#include <QPainter>

Shape::Shape(QWidget *parent) : QWidget(parent) {
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBrushColor(const QColor &color) {
    if (color == Brush)
        return;
    Brush = color;
    update();
}

void Shape::SetBrushColor(TColor Color) {
    setBrushColor(QColor(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                         static_cast<int>((Color >> 16) & 0xFF)));
}

void Shape::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The outline is one pixel of the screen, not one logical pixel, so that
    // it stays a crisp single line at every scale.
    const qreal pixel = 1.0 / devicePixelRatioF();
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(QRectF(pixel, pixel, width() - 2 * pixel, height() - 2 * pixel), Brush);
}
