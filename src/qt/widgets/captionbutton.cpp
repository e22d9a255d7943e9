#include "widgets/captionbutton.h"

#include "accessibility/namechange.h"
#include "widgets/utf16.h"

#include <QKeyEvent>
#include <QTimer>

#include <functional>

namespace {

// Hands Return to the button's own handling of Space, with its press, its
// sunken look and its click on release, as the same key event as Space;
// every other key as it is.
void AsSpaceIfReturn(QKeyEvent *Event, const std::function<void(QKeyEvent *)> &Handle) {
    if (Event->key() != Qt::Key_Return)
        return Handle(Event);
    QKeyEvent Space(Event->type(), Qt::Key_Space, Event->modifiers(), QStringLiteral(" "),
                    Event->isAutoRepeat(), static_cast<quint16>(Event->count()));
    Handle(&Space);
    Event->setAccepted(Space.isAccepted());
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
    AsSpaceIfReturn(event, [this](QKeyEvent *Key) { QPushButton::keyPressEvent(Key); });
}

void CaptionButton::keyReleaseEvent(QKeyEvent *event) {
    AsSpaceIfReturn(event, [this](QKeyEvent *Key) { QPushButton::keyReleaseEvent(Key); });
}
