/*
 * Turns left-button presses and releases on a text label into its clicked signal, and gives the
 * caption a colour of its own through the widget's palette. A press only sets Pressed; the release
 * that follows decides whether there was a click.
 */
#include "widgets/statictext.h"

#include "accessibility/statictextaccessible.h"
#include "widgets/utf16.h"

#include <QMetaMethod>
#include <QMouseEvent>

StaticText::StaticText(QWidget *parent) : QLabel(parent) {
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    InstallStaticTextAccessibility();
}

void StaticText::setFontColor(const QColor &color) {
    FontColor = color;
    QPalette colours = palette();
    // Roles set on the widget's own palette stay when the application's
    // palette changes.
    colours.setColor(foregroundRole(), color);
    setPalette(colours);
}

void StaticText::SetCaption(std::u16string_view Caption) { setText(ToQString(Caption)); }

bool StaticText::TakesClicks() const {
    // True only while something is connected to clicked, so the answer can change as connections
    // are made or dropped.
    return isSignalConnected(QMetaMethod::fromSignal(&StaticText::clicked));
}

void StaticText::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    Pressed = true;
    event->accept();
}

void StaticText::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || !Pressed) {
        event->ignore();
        return;
    }
    Pressed = false;
    event->accept();
    // Qt sends the release to the widget that took the press even when the pointer has left it, so
    // a drag out of the box ends here without a click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
