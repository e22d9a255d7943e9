// A group that exists for assistive technology alone. Controls that lie side
// by side in a plain container, with no widget of their own around them, are
// still read as one thing when each names that thing in its dynamic property
// "accessibleGroup": the container then shows a screen reader one group of
// that name in their place, with them inside it. Nothing on the screen, in the
// layout or in the scaling of the form knows of the group.
#pragma once

#include <QAccessibleWidget>
#include <QHash>

// The accessible side of a plain QWidget: its children as Qt reads them, but
// the members of each group gathered under one virtual group, which stands
// where its first member stood.
class AccessibleContainer : public QAccessibleWidget {
public:
    explicit AccessibleContainer(QWidget *Container);
    ~AccessibleContainer() override;

    int childCount() const override;
    QAccessibleInterface *child(int Index) const override;
    int indexOfChild(const QAccessibleInterface *Child) const override;

    // The virtual group of that name, made the first time it is asked for.
    QAccessibleInterface *Group(const QString &Name) const;

    // The interfaces of the container's members of the group, in the order
    // of the container's children.
    QList<QAccessibleInterface *> Members(const QString &Name) const;

private:
    QList<QAccessibleInterface *> Children() const;

    // Groups have no object of their own, so Qt's cache cannot tell when they
    // go: the container deletes them with itself.
    mutable QHash<QString, QAccessible::Id> GroupIds;
};

// The group a control belongs to, or nullptr when it names none or its parent
// holds no groups.
QAccessibleInterface *AccessibleGroupOf(const QWidget &Member);

// The dynamic property that makes a control a member of a group.
inline constexpr char AccessibleGroupProperty[] = "accessibleGroup";

// The dynamic property of a group's first member that gives the group its
// role, by the name of a QAccessible::Role value ("StatusBar"); a group is a
// plain grouping without it.
inline constexpr char AccessibleGroupRoleProperty[] = "accessibleGroupRole";
