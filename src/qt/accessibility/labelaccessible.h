// How a self-sizing label reads to assistive technology: its caption as its
// name, the role the form gives it in its dynamic property "accessibleRole"
// (a static text unless it says otherwise), no action, and the group it may
// belong to. A label whose role is a notification tells a screen reader each
// new caption, as if it had just appeared: Orca speaks a notification that
// shows, wherever the focus is, and a name change only on the focused object.
#pragma once

#include <QAccessibleWidget>

class QLabel;

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(QLabel *Label);

    QString text(QAccessible::Text Kind) const override;
    QAccessibleInterface *parent() const override;
};

// Lets Qt build the interface above for every self-sizing label. Installing
// twice is harmless.
void InstallLabelAccessibility();

// To be called once the label shows a new caption.
void TellNewCaption(QLabel &Label);

// The dynamic property that gives a label its role, by the name of a
// QAccessible::Role value ("Notification").
inline constexpr char AccessibleRoleProperty[] = "accessibleRole";
