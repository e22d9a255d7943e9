#include "widgets/statictextaccessible.h"

#include "widgets/accessiblegroup.h"
#include "widgets/statictext.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

QAccessibleInterface *MakeInterface(const QString &ClassName, QObject *Object) {
    if (ClassName == QLatin1String("StaticText"))
        if (auto *Text = qobject_cast<StaticText *>(Object))
            return new StaticTextAccessible(Text);
    // Only a plain container can hold a group; any other widget class keeps
    // the interface Qt gives it.
    if (ClassName == QLatin1String("QWidget") && Object && Object->isWidgetType() &&
        Object->metaObject() == &QWidget::staticMetaObject)
        return new AccessibleContainer(static_cast<QWidget *>(Object));
    return nullptr;
}

// A click reaches the text only when the mouse could reach it: while a modal
// dialog is up, or while the text is hidden or disabled, the press does
// nothing either; nor does it on a text that offers none.
bool TakesClicks(const StaticText &Text) {
    if (!Text.takesClicks() || !Text.isVisible() || !Text.isEnabled())
        return false;
    const QWindow *Modal = QGuiApplication::modalWindow();
    return !Modal || Modal == Text.window()->windowHandle();
}

} // namespace

StaticTextAccessible::StaticTextAccessible(StaticText *Text)
    : QAccessibleWidget(Text, QAccessible::StaticText) {}

QString StaticTextAccessible::text(QAccessible::Text Kind) const {
    if (Kind != QAccessible::Name)
        return QAccessibleWidget::text(Kind);
    const auto *Text = static_cast<const StaticText *>(widget());
    if (!Text->accessibleName().isEmpty())
        return Text->accessibleName();
    if (!Text->text().isEmpty())
        return Text->text();
    return Text->property(BlankAccessibleNameProperty).toString();
}

QAccessibleInterface *StaticTextAccessible::parent() const {
    if (QAccessibleInterface *Group = AccessibleGroupOf(*widget()))
        return Group;
    return QAccessibleWidget::parent();
}

QStringList StaticTextAccessible::actionNames() const {
    if (!static_cast<const StaticText *>(widget())->takesClicks())
        return QAccessibleWidget::actionNames();
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void StaticTextAccessible::doAction(const QString &Action) {
    if (Action != pressAction()) {
        QAccessibleWidget::doAction(Action);
        return;
    }
    // The very signal a click emits, so that whatever the form connects to
    // the click runs, and nothing else.
    if (TakesClicks(*static_cast<StaticText *>(widget())))
        emit static_cast<StaticText *>(widget())->clicked();
}

QStringList StaticTextAccessible::keyBindingsForAction(const QString &Action) const {
    // The text handles no keys; no binding is offered for the press.
    return Action == pressAction() ? QStringList()
                                   : QAccessibleWidget::keyBindingsForAction(Action);
}

void InstallStaticTextAccessibility() { QAccessible::installFactory(MakeInterface); }
