// A role for assistive technology that the form gives a control by name in a
// dynamic property, as the name of a QAccessible::Role value ("StatusBar").
#pragma once

#include <QAccessible>
#include <QMetaEnum>
#include <QObject>

// The role named in Object's property, or Otherwise when it names none.
inline QAccessible::Role RoleNamedBy(const QObject *Object, const char *Property,
                                     QAccessible::Role Otherwise) {
    const QByteArray Key = Object ? Object->property(Property).toString().toLatin1() : QByteArray();
    bool Known = false;
    const int Role = QMetaEnum::fromType<QAccessible::Role>().keyToValue(Key.constData(), &Known);
    return Known ? static_cast<QAccessible::Role>(Role) : Otherwise;
}
