// How a static text reads to assistive technology: its caption as its name,
// a name of its own from the form for when it shows nothing, the description
// the form gives it, and a press action that is its click when anything
// listens to its clicks.
#pragma once

#include <QAccessibleWidget>

class StaticText;

class StaticTextAccessible : public QAccessibleWidget {
public:
    explicit StaticTextAccessible(StaticText *Text);

    QString text(QAccessible::Text Kind) const override;
    QAccessibleInterface *parent() const override;

    QStringList actionNames() const override;
    void doAction(const QString &Action) override;
    QStringList keyBindingsForAction(const QString &Action) const override;
};

// Lets Qt build the interfaces above for every static text, and the groups
// that static texts may belong to. Installing twice is harmless.
void InstallStaticTextAccessibility();

// The dynamic property that names a static text while its caption is empty.
inline constexpr char BlankAccessibleNameProperty[] = "blankAccessibleName";
