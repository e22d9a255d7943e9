// A filled rectangle framed by one device pixel of solid black. The fill
// colour can change at any time. It takes no input: clicks on it fall through
// to the form.
#pragma once

#include "game/form.h"

#include <QColor>
#include <QWidget>

class Shape : public QWidget, public IShape {
    Q_OBJECT
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
public:
    explicit Shape(QWidget *parent = nullptr);

    QColor brushColor() const { return Brush; }
    void setBrushColor(const QColor &color);
    void SetBrushColor(TColor Color) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor Brush = Qt::white;
};
