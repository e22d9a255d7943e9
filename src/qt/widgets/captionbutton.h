// A push button whose new caption a screen reader speaks while the button has
// the focus: the player who pressed it hears what it has become.
#pragma once

#include "game/form.h"
#include "widgets/utf16.h"

#include <QPushButton>

class CaptionButton : public QPushButton, public IButton {
    Q_OBJECT
public:
    explicit CaptionButton(QWidget *parent = nullptr);

    // Hides QAbstractButton::setText so that every caption written through
    // this class is told; the form and the game only ever write it this way.
    void setText(const QString &text);

    std::u16string Caption() const override { return ToUtf16(text()); }
    void SetCaption(std::u16string_view Caption) override;

protected:
    void focusInEvent(QFocusEvent *event) override;
    // Return presses the button as Space does, down on the key and clicked
    // as it is let go: a player expects that of the focused push button in
    // every dialog. QPushButton takes it only as a dialog's default button,
    // and this window is no dialog. The keypad's Enter is left alone: the
    // screen reader's desktop layout owns it (where am I, the title, the
    // status bar), and a key that the accessibility bus does not answer for
    // in time reaches the window after all, where it would press the button.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    // Set from the focus coming in until control is back in the event loop:
    // a screen reader reads the button whole as the focus comes to it, so a
    // caption written meanwhile (as a closing dialog hands the focus back) is
    // heard already.
    bool FocusJustCame = false;
};
