// A caption on the form that can be clicked anywhere in its box. It paints no
// background of its own, so whatever lies under it shows through, and it
// never takes the keyboard focus.
#pragma once

#include <QLabel>

class StaticText : public QLabel {
    Q_OBJECT
public:
    explicit StaticText(QWidget *parent = nullptr);

signals:
    // A press and a release of the left button, both inside the box.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool Pressed = false;
};
