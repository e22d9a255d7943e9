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
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // While the form is still being built its caption and font change more
    // than once; the box is sized when it is first shown, then on every change.
    void SizeToCaption();
};
