/*
 * Shows plain text from the top left corner and refits the box after each setText and each font
 * change.
 */
#include "window/autosizelabel.h"

#include <QEvent>

AutoSizeLabel::AutoSizeLabel(QWidget *parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void AutoSizeLabel::setText(const QString &text) {
    QLabel::setText(text);
    adjustSize();
}

void AutoSizeLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustSize();
}
