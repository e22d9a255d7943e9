#include "accessibility/statictextaccessible.h"

#include "accessibility/accessiblegroup.h"
#include "widgets/statictext.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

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

void *StaticTextAccessible::interface_cast(QAccessible::InterfaceType Type) {
    if (Type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(Type);
}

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

QString StaticTextAccessible::Shown() const {
    const QString Name = text(QAccessible::Name);
    const QString Blank = widget()->property(BlankAccessibleNameProperty).toString();
    Width = std::max({Width, Name.size(), Blank.size()});
    return Name.leftJustified(Width);
}

void StaticTextAccessible::selection(int, int *StartOffset, int *EndOffset) const {
    *StartOffset = 0;
    *EndOffset = 0;
}

QString StaticTextAccessible::text(int StartOffset, int EndOffset) const {
    const QString All = Shown();
    if (EndOffset < 0 || EndOffset > All.size())
        EndOffset = static_cast<int>(All.size());
    StartOffset = std::clamp(StartOffset, 0, EndOffset);
    return All.mid(StartOffset, EndOffset - StartOffset);
}

int StaticTextAccessible::characterCount() const { return static_cast<int>(Shown().size()); }

QRect StaticTextAccessible::characterRect(int) const {
    // Characters have no place of their own; each stands for the whole box.
    return rect();
}

int StaticTextAccessible::offsetAtPoint(const QPoint &Point) const {
    return rect().contains(Point) ? 0 : -1;
}

QString StaticTextAccessible::attributes(int, int *StartOffset, int *EndOffset) const {
    *StartOffset = 0;
    *EndOffset = characterCount();
    return QString();
}

void InstallStaticTextAccessibility() { QAccessible::installFactory(MakeInterface); }
