#include "widgets/captionbutton.h"

#include "accessibility/namechange.h"
#include "widgets/utf16.h"

#include <QKeyEvent>
#include <QTimer>

namespace {

bool IsEnter(const QKeyEvent &Event) {
    return Event.key() == Qt::Key_Return || Event.key() == Qt::Key_Enter;
}

// The same key event as Space: the button's own handling of Space, with its
// press, its sunken look and its click on release, serves Enter too.
QKeyEvent AsSpace(const QKeyEvent &Event) {
    return QKeyEvent(Event.type(), Qt::Key_Space, Event.modifiers(), QStringLiteral(" "),
                     Event.isAutoRepeat(), static_cast<quint16>(Event.count()));
}

} // namespace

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

void CaptionButton::keyPressEvent(QKeyEvent *event) {
    if (!IsEnter(*event))
        return QPushButton::keyPressEvent(event);
    QKeyEvent Space = AsSpace(*event);
    QPushButton::keyPressEvent(&Space);
    event->setAccepted(Space.isAccepted());
}

void CaptionButton::keyReleaseEvent(QKeyEvent *event) {
    if (!IsEnter(*event))
        return QPushButton::keyReleaseEvent(event);
    QKeyEvent Space = AsSpace(*event);
    QPushButton::keyReleaseEvent(&Space);
    event->setAccepted(Space.isAccepted());
}
