/*
 * Undoes maximising after the fact: an event filter sees the window's state change and queues a
 * call that clears the flag.
 */
#include "widgets/nomaximise.h"

#include <QEvent>
#include <QWidget>

namespace {

class NoMaximise : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override {
        if (Event->type() == QEvent::WindowStateChange) {
            auto *Window = static_cast<QWidget *>(Watched);
            if (Window->windowState() & Qt::WindowMaximized)
                // Queued: the platform is still applying the state it announced.
                QMetaObject::invokeMethod(
                    Window,
                    [Window] {
                        // Reads the state afresh, so that other flags such as full screen survive.
                        // The state change this causes finds the flag gone and queues nothing
                        // more.
                        Window->setWindowState(Window->windowState() & ~Qt::WindowMaximized);
                    },
                    Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void KeepFromMaximising(QWidget &Window) { Window.installEventFilter(new NoMaximise(&Window)); }
