// A caption on the form that can be clicked anywhere in its box. It paints no
// background of its own, so whatever lies under it shows through, and it
// never takes the keyboard focus. Its caption takes the palette's text
// colour unless it is given a colour of its own.
#pragma once

#include "accessibility/pressabletext.h"
#include "game/form.h"
#include "widgets/utf16.h"

#include <QColor>
#include <QLabel>

class StaticText : public QLabel, public IStaticText, public IPressableText {
    Q_OBJECT
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
public:
    explicit StaticText(QWidget *parent = nullptr);

    // Invalid while the caption follows the palette.
    QColor fontColor() const { return FontColor; }
    // A colour of its own holds in every colour scheme: a caption drawn on a
    // fixed background must not take a scheme's text colour.
    void setFontColor(const QColor &color);

    bool TakesClicks() const override;
    void Click() override { emit clicked(); }

    std::u16string Caption() const override { return ToUtf16(text()); }
    void SetCaption(std::u16string_view Caption) override;

signals:
    // A press and a release of the left button, both inside the box.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool Pressed = false;
    QColor FontColor;
};
