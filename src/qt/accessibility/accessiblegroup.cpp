/*
 * Presents a container's children to assistive technology with the members of each named group
 * gathered under one virtual group. AccessibleContainer walks the real children, replaces grouped
 * ones by an AccessibleGroup and remembers each group's id. A group stores no members: it finds
 * the container's interface again and asks it for them by name, so nearly every answer is worked
 * out afresh from the properties the widgets carry at that moment.
 */
#include "accessibility/accessiblegroup.h"

#include "accessibility/accessiblerole.h"

#include <QPointer>
#include <QWidget>

namespace {

QString GroupNameOf(const QObject *Object) {
    return Object ? Object->property(AccessibleGroupProperty).toString() : QString();
}

// One group: a name, a role and the members the container lends it. It keeps
// nothing but the container, so members that come and go are read afresh.
class AccessibleGroup : public QAccessibleInterface {
public:
    AccessibleGroup(QWidget *Container, const QString &Name) : Container(Container), Name(Name) {}

    bool isValid() const override { return !Container.isNull(); }
    // The group stands for no QObject, so callers that need one must go to its members.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return Owner() ? Owner()->window() : nullptr; }

    QAccessibleInterface *parent() const override { return Owner(); }
    int childCount() const override { return static_cast<int>(Members().size()); }
    // An index out of range yields nullptr, as value() returns a default for it.
    QAccessibleInterface *child(int Index) const override { return Members().value(Index); }
    int indexOfChild(const QAccessibleInterface *Child) const override {
        return static_cast<int>(Members().indexOf(Child));
    }
    QAccessibleInterface *childAt(int X, int Y) const override {
        // Where members overlap, the first in child order wins.
        for (QAccessibleInterface *Member : Members())
            if (Member->rect().contains(X, Y))
                return Member;
        return nullptr;
    }

    QString text(QAccessible::Text Kind) const override {
        return Kind == QAccessible::Name ? Name : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        QRect Bounds;
        // Uniting with the null rectangle gives the other one, so the first member sets the bounds
        // and a group without members stays null.
        for (const QAccessibleInterface *Member : Members())
            Bounds |= Member->rect();
        return Bounds;
    }
    QAccessible::Role role() const override {
        // Read once into a local, since each call of Members walks all the container's children.
        const QList<QAccessibleInterface *> Found = Members();
        return RoleNamedBy(Found.isEmpty() ? nullptr : Found.first()->object(),
                           AccessibleGroupRoleProperty, QAccessible::Grouping);
    }
    QAccessible::State state() const override {
        QAccessible::State State;
        State.invisible = Container && !Container->isVisible();
        return State;
    }

private:
    AccessibleContainer *Owner() const {
        // The cast gives nullptr when the container's interface is of another kind; the group then
        // has no parent and no members.
        return Container ? dynamic_cast<AccessibleContainer *>(
                               QAccessible::queryAccessibleInterface(Container))
                         : nullptr;
    }
    QList<QAccessibleInterface *> Members() const {
        return Owner() ? Owner()->Members(Name) : QList<QAccessibleInterface *>();
    }

    // Becomes null by itself when the widget is destroyed, which is how isValid notices.
    QPointer<QWidget> Container;
    QString Name;
};

} // namespace

AccessibleContainer::AccessibleContainer(QWidget *Container) : QAccessibleWidget(Container) {}

AccessibleContainer::~AccessibleContainer() {
    // Deleting by id also removes the group from Qt's cache, so no entry is left pointing at it.
    for (const QAccessible::Id Id : std::as_const(GroupIds))
        QAccessible::deleteAccessibleInterface(Id);
}

QList<QAccessibleInterface *> AccessibleContainer::Children() const {
    QList<QAccessibleInterface *> Children;
    QStringList GroupsPlaced;
    // The base class is named in these calls on purpose: the overrides here are built on Children,
    // so a plain childCount() would recurse without end.
    for (int Index = 0; Index < QAccessibleWidget::childCount(); ++Index) {
        QAccessibleInterface *Child = QAccessibleWidget::child(Index);
        const QString Name = GroupNameOf(Child ? Child->object() : nullptr);
        if (Name.isEmpty()) {
            Children << Child;
        } else if (!GroupsPlaced.contains(Name)) {
            // Only the first member places the group. Children A, G1, B, G2, with G1 and G2 in one
            // group, become A, the group, B.
            GroupsPlaced << Name;
            Children << Group(Name);
        }
    }
    return Children;
}

int AccessibleContainer::childCount() const { return static_cast<int>(Children().size()); }

QAccessibleInterface *AccessibleContainer::child(int Index) const {
    return Children().value(Index);
}

int AccessibleContainer::indexOfChild(const QAccessibleInterface *Child) const {
    return static_cast<int>(Children().indexOf(Child));
}

QAccessibleInterface *AccessibleContainer::Group(const QString &Name) const {
    // A name not yet in the hash gives 0, which is no valid id, and so leads on to making the
    // group.
    if (const QAccessible::Id Id = GroupIds.value(Name))
        return QAccessible::accessibleInterface(Id);
    // Qt's cache owns the group from here on; the destructor hands it back.
    auto *Made = new AccessibleGroup(widget(), Name);
    GroupIds.insert(Name, QAccessible::registerAccessibleInterface(Made));
    return Made;
}

QList<QAccessibleInterface *> AccessibleContainer::Members(const QString &Name) const {
    QList<QAccessibleInterface *> Found;
    for (int Index = 0; Index < QAccessibleWidget::childCount(); ++Index) {
        QAccessibleInterface *Child = QAccessibleWidget::child(Index);
        // Unlike Children, which keeps a null child in its place, this skips it.
        if (Child && GroupNameOf(Child->object()) == Name)
            Found << Child;
    }
    return Found;
}

QAccessibleInterface *AccessibleGroupOf(const QWidget &Member) {
    const QString Name = GroupNameOf(&Member);
    if (Name.isEmpty())
        return nullptr;
    // Without a parent, or with one whose interface is not an AccessibleContainer, this ends as
    // nullptr and the control counts as ungrouped.
    auto *Container = dynamic_cast<AccessibleContainer *>(
        QAccessible::queryAccessibleInterface(Member.parentWidget()));
    return Container ? Container->Group(Name) : nullptr;
}
