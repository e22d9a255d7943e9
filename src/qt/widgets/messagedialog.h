// The game's one kind of message: a modal box with the information icon and a
// single OK button. However it is closed, the call simply returns.
#pragma once

class QString;
class QWidget;

// Line breaks in Text are written CR LF.
void ShowMessage(QWidget *Parent, const QString &Title, const QString &Text);
