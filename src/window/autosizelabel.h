// A label that keeps its box the size of its caption: a longer caption makes
// it grow to the right from its left edge, a new font resizes it too.
#pragma once

#include <QLabel>

class AutoSizeLabel : public QLabel {
    Q_OBJECT
public:
    explicit AutoSizeLabel(QWidget *parent = nullptr);

    // Hides QLabel::setText so that every caption written through this class
    // resizes the box; the form and the game only ever write it this way.
    void setText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
};
