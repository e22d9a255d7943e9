// A label that keeps its box the size of its caption: a longer caption makes
// it grow to the right from its left edge, a new font resizes it too. Given a
// right edge, it grows no further: a caption that would pass that line grows
// to the left instead, its right end held at the line.
#pragma once

#include "game/form.h"

#include <QLabel>

class AutoSizeLabel : public QLabel, public ILabel {
    Q_OBJECT
    // Where the box may end at the most (its x plus its width), in the
    // parent's pixels; -1, the default, sets no bound.
    Q_PROPERTY(int rightEdge READ rightEdge WRITE setRightEdge)
public:
    explicit AutoSizeLabel(QWidget *parent = nullptr);

    // Hides QLabel::setText so that every caption written through this class
    // resizes the box; the form and the game only ever write it this way.
    void setText(const QString &text);
    void SetCaption(std::u16string_view Caption) override;

    int rightEdge() const { return RightEdge; }
    // The left edge the label has now becomes its home, where every caption
    // that fits starts.
    void setRightEdge(int edge);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // While the form is still being built its caption and font change more
    // than once; the box is sized when it is first shown, then on every change.
    void SizeToCaption();
    void FitToCaption();

    int RightEdge = -1;
    int HomeLeft = 0;
};
