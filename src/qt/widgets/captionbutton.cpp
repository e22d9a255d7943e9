#include "widgets/captionbutton.h"

#include "accessibility/namechange.h"
#include "widgets/utf16.h"

#include <QTimer>

CaptionButton::CaptionButton(QWidget *parent) : QPushButton(parent) {}

void CaptionButton::setText(const QString &text) {
    const bool Changed = text != QPushButton::text();
    QPushButton::setText(text);
    // A screen reader speaks a name change only for the object it follows,
    // the focused one; any other button is read when it is reached.
    if (Changed && hasFocus() && !FocusJustCame)
        SendNameChange(*this);
}

void CaptionButton::SetCaption(std::u16string_view Caption) { setText(ToQString(Caption)); }

void CaptionButton::focusInEvent(QFocusEvent *event) {
    QPushButton::focusInEvent(event);
    FocusJustCame = true;
    QTimer::singleShot(0, this, [this] { FocusJustCame = false; });
}
