// Tells screen readers a control's new accessible name. Qt 6.4's own
// name-change event on Linux carries a reference to the control instead of
// the name, and Orca 43 cannot speak that: it drops the event, so a focused
// button whose caption changes stays silent. This sends the event once more
// the way AT-SPI defines it, with the name, from the very connection Qt's
// bridge talks on, so that it belongs to the same object.
#pragma once

class QWidget;

// Does nothing while no assistive technology is listening.
void SendNameChange(QWidget &Widget);
