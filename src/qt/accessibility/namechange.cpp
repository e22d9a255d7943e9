#include "accessibility/namechange.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

namespace {

// Qt's bridge opens its connection to the accessibility bus under this name
// and names every object by its accessible id under this path.
const QString BridgeConnection = QStringLiteral("a11y");
const QString ObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

// Every AT-SPI event ends with the application that sends it: the bus name
// and the path of its root.
struct ApplicationReference {
    QString Service;
    QDBusObjectPath Path;
};

} // namespace

Q_DECLARE_METATYPE(ApplicationReference)

namespace {

QDBusArgument &operator<<(QDBusArgument &Argument, const ApplicationReference &Reference) {
    Argument.beginStructure();
    Argument << Reference.Service << Reference.Path;
    Argument.endStructure();
    return Argument;
}

const QDBusArgument &operator>>(const QDBusArgument &Argument, ApplicationReference &Reference) {
    Argument.beginStructure();
    Argument >> Reference.Service >> Reference.Path;
    Argument.endStructure();
    return Argument;
}

} // namespace

void SendNameChange(QWidget &Widget) {
    if (!QAccessible::isActive())
        return;
    QDBusConnection Bus(BridgeConnection);
    if (!Bus.isConnected())
        return;
    QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(&Widget);
    if (!Interface)
        return;
    static const QMetaType Registered = qDBusRegisterMetaType<ApplicationReference>();
    Q_UNUSED(Registered);

    const QString Path = ObjectPathPrefix + QString::number(QAccessible::uniqueId(Interface));
    QDBusMessage Signal = QDBusMessage::createSignal(
        Path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    const ApplicationReference Application{
        Bus.baseService(), QDBusObjectPath(ObjectPathPrefix + QStringLiteral("root"))};
    Signal << QStringLiteral("accessible-name") << 0 << 0
           << QVariant::fromValue(QDBusVariant(Interface->text(QAccessible::Name)))
           << QVariant::fromValue(Application);
    Bus.send(Signal);
}
