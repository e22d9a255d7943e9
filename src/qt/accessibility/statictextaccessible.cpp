#include "accessibility/statictextaccessible.h"

#include "accessibility/accessiblegroup.h"
#include "accessibility/pressabletext.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

QAccessibleInterface *MakeInterface(const QString &ClassName, QObject *Object) {
    if (ClassName == QLatin1String("StaticText"))
        if (auto *Text = dynamic_cast<IPressableText *>(Object))
            return new StaticTextAccessible(static_cast<QWidget *>(Object), *Text);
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
bool ReachedByClicks(const QWidget &Widget, const IPressableText &Text) {
    if (!Text.TakesClicks() || !Widget.isVisible() || !Widget.isEnabled())
        return false;
    const QWindow *Modal = QGuiApplication::modalWindow();
    return !Modal || Modal == Widget.window()->windowHandle();
}

} // namespace

StaticTextAccessible::StaticTextAccessible(QWidget *Widget, IPressableText &Text)
    : QAccessibleWidget(Widget, QAccessible::StaticText), Pressable(Text) {}

void *StaticTextAccessible::interface_cast(QAccessible::InterfaceType Type) {
    if (Type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(Type);
}

QString StaticTextAccessible::text(QAccessible::Text Kind) const {
    if (Kind != QAccessible::Name)
        return QAccessibleWidget::text(Kind);
    const QWidget *Text = widget();
    if (!Text->accessibleName().isEmpty())
        return Text->accessibleName();
    const QString Caption = Text->property("text").toString();
    if (!Caption.isEmpty())
        return Caption;
    return Text->property(BlankAccessibleNameProperty).toString();
}

QAccessibleInterface *StaticTextAccessible::parent() const {
    if (QAccessibleInterface *Group = AccessibleGroupOf(*widget()))
        return Group;
    return QAccessibleWidget::parent();
}

QStringList StaticTextAccessible::actionNames() const {
    if (!Pressable.TakesClicks())
        return QAccessibleWidget::actionNames();
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void StaticTextAccessible::doAction(const QString &Action) {
    if (Action != pressAction()) {
        QAccessibleWidget::doAction(Action);
        return;
    }
    if (ReachedByClicks(*widget(), Pressable))
        Pressable.Click();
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
