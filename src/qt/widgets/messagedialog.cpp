/*
 * Shows the text literally, with CR LF turned into single line feeds, and blocks in exec() until
 * the box is closed.
 */
#include "widgets/messagedialog.h"

#include <QMessageBox>

void ShowMessage(QWidget *Parent, const QString &Title, const QString &Text) {
    QString Body = Text;
    Body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox Box(QMessageBox::Information, Title, Body, QMessageBox::Ok, Parent);
    Box.setTextFormat(Qt::PlainText);
    Box.setDefaultButton(QMessageBox::Ok);
    Box.setEscapeButton(QMessageBox::Ok);
    Box.exec();
}
