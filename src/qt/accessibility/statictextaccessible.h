// How a static text reads to assistive technology: its caption as its name,
// a name of its own from the form for when it shows nothing, the description
// the form gives it, and a press action that is its click when anything
// listens to its clicks.
//
// The name is also its text, read afresh at every request: a screen reader
// that keeps a picture of the window (Orca's flat review) keeps where each
// text lies and how long it is, but reads the characters anew. So that a
// shorter caption that replaces a longer one (a number where "empty" was)
// cuts nothing off, the text keeps the length of the longest it has had,
// filled up with spaces, which are not spoken.
#pragma once

#include <QAccessibleWidget>

class IPressableText;

class StaticTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    StaticTextAccessible(QWidget *Widget, IPressableText &Text);

    void *interface_cast(QAccessible::InterfaceType Type) override;
    QString text(QAccessible::Text Kind) const override;
    QAccessibleInterface *parent() const override;

    QStringList actionNames() const override;
    void doAction(const QString &Action) override;
    QStringList keyBindingsForAction(const QString &Action) const override;

    // The text: read only, one line, no selection, no caret of its own.
    void selection(int SelectionIndex, int *StartOffset, int *EndOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int StartOffset, int EndOffset) const override;
    int characterCount() const override;
    QRect characterRect(int Offset) const override;
    int offsetAtPoint(const QPoint &Point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int Offset, int *StartOffset, int *EndOffset) const override;

private:
    QString Shown() const;

    IPressableText &Pressable;
    mutable qsizetype Width = 0;
};

// Lets Qt build the interfaces above for every static text (a widget of the
// class StaticText that is an IPressableText), and the groups
// that static texts may belong to. Installing twice is harmless.
void InstallStaticTextAccessibility();

// The dynamic property that names a static text while its caption is empty.
inline constexpr char BlankAccessibleNameProperty[] = "blankAccessibleName";
