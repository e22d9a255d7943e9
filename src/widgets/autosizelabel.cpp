/*
 * Fits the label's box to its caption on the Polish event, then after each setText or font change.
 */
#include "widgets/autosizelabel.h"

#include <QEvent>

AutoSizeLabel::AutoSizeLabel(QWidget *parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void AutoSizeLabel::setText(const QString &text) {
    QLabel::setText(text);
    SizeToCaption();
}

bool AutoSizeLabel::event(QEvent *event) {
    if (event->type() == QEvent::Polish)
        adjustSize();
    return QLabel::event(event);
}

void AutoSizeLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        SizeToCaption();
}

void AutoSizeLabel::SizeToCaption() {
    // Before polishing, changes are skipped, since the Polish event sizes the box to the latest
    // caption.
    if (testAttribute(Qt::WA_WState_Polished))
        adjustSize();
}
