/*
 * Every change of caption, font or right edge leads to one fitting step, held back until the label
 * is polished. The polish event itself does the first fit.
 */
#include "widgets/autosizelabel.h"

#include "accessibility/labelaccessible.h"
#include "form/designscale.h"
#include "widgets/utf16.h"

#include <QEvent>

AutoSizeLabel::AutoSizeLabel(QWidget *parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    InstallLabelAccessibility();
}

void AutoSizeLabel::setText(const QString &text) {
    const bool Changed = text != QLabel::text();
    QLabel::setText(text);
    SizeToCaption();
    // Told last, when the label already has its new text and size.
    if (Changed)
        TellNewCaption(*this);
}

void AutoSizeLabel::SetCaption(std::u16string_view Caption) { setText(ToQString(Caption)); }

void AutoSizeLabel::setRightEdge(int edge) {
    RightEdge = edge;
    // Takes the present place as home, so the label must not have been shifted left by a long
    // caption yet.
    HomeLeft = x();
    SizeToCaption();
}

bool AutoSizeLabel::event(QEvent *event) {
    // Skips the check in SizeToCaption, because the base class marks the label polished only
    // afterwards.
    if (event->type() == QEvent::Polish)
        FitToCaption();
    return QLabel::event(event);
}

void AutoSizeLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        SizeToCaption();
}

void AutoSizeLabel::SizeToCaption() {
    if (testAttribute(Qt::WA_WState_Polished))
        FitToCaption();
}

void AutoSizeLabel::FitToCaption() {
    if (RightEdge == NoRightEdge) {
        adjustSize();
        return;
    }
    const QSize size = sizeHint();
    // Measures from HomeLeft, not x(), so that a short caption after a long one returns home.
    setGeometry(LabelLeft(HomeLeft, size.width(), RightEdge), y(), size.width(), size.height());
}
