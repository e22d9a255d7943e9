/*
 * Supplies Qt with an accessible interface for labels, picked by class name, and announces their
 * new captions. The role is fixed when the interface is built, while the name and the group are
 * looked up at each request.
 */
#include "accessibility/labelaccessible.h"

#include "accessibility/accessiblegroup.h"
#include "accessibility/accessiblerole.h"

#include <QLabel>

namespace {

QAccessibleInterface *MakeInterface(const QString &ClassName, QObject *Object) {
    // Qt asks with the names of base classes too; a null answer lets it go on looking.
    if (ClassName == QLatin1String("AutoSizeLabel"))
        if (auto *Label = qobject_cast<QLabel *>(Object))
            return new LabelAccessible(Label);
    return nullptr;
}

} // namespace

LabelAccessible::LabelAccessible(QLabel *Label)
    : QAccessibleWidget(Label,
                        RoleNamedBy(Label, AccessibleRoleProperty, QAccessible::StaticText)) {}

QString LabelAccessible::text(QAccessible::Text Kind) const {
    if (Kind != QAccessible::Name)
        return QAccessibleWidget::text(Kind);
    const auto *Label = static_cast<const QLabel *>(widget());
    return Label->accessibleName().isEmpty() ? Label->text() : Label->accessibleName();
}

QAccessibleInterface *LabelAccessible::parent() const {
    if (QAccessibleInterface *Group = AccessibleGroupOf(*widget()))
        return Group;
    return QAccessibleWidget::parent();
}

void InstallLabelAccessibility() { QAccessible::installFactory(MakeInterface); }

void TellNewCaption(QLabel &Label) {
    if (!QAccessible::isActive() || !Label.isVisible())
        return;
    QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(&Label);
    // The role dates from the interface's creation, so the form has to set the property before
    // anything first queries the label.
    if (!Interface || Interface->role() != QAccessible::Notification)
        return;
    QAccessibleEvent Shown(&Label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&Shown);
}
