// What the game needs of the window it runs in, and nothing more. Each front
// end builds its controls from the form description and hands them to the
// game through these interfaces; the game never sees a toolkit.
//
// Text crosses in UTF-16, the text of both Qt and Windows.
#pragma once

#include "form/colour.h"
#include "texts/text.h"

#include <cstdint>
#include <string>
#include <string_view>

// A centred caption that takes clicks. The game only writes captions; what
// a control shows can be read back for whoever looks at the window from
// outside (the tests), never to decide anything in the game.
class IStaticText {
public:
    virtual std::u16string Caption() const = 0;
    virtual void SetCaption(std::u16string_view Caption) = 0;

protected:
    ~IStaticText() = default;
};

// A rectangle framed in black, filled with a colour that can change.
class IShape {
public:
    virtual void SetBrushColor(TColor Color) = 0;

protected:
    ~IShape() = default;
};

// A caption that sizes its box to itself.
class ILabel {
public:
    virtual void SetCaption(std::u16string_view Caption) = 0;

protected:
    ~ILabel() = default;
};

// The push button; its caption shows the game's state.
class IButton {
public:
    virtual std::u16string Caption() const = 0;
    virtual void SetCaption(std::u16string_view Caption) = 0;

protected:
    ~IButton() = default;
};

// A menu item: its check mark, and its click raised from code, which runs
// the item's handler exactly as the player's choice does.
class IMenuItem {
public:
    virtual void SetChecked(bool Checked) = 0;
    virtual void Click() = 0;

protected:
    ~IMenuItem() = default;
};

// A repeating timer on the GUI thread: the first tick one interval after it
// is switched on, none after it is switched off.
class ITimer {
public:
    virtual void SetInterval(std::int32_t Milliseconds) = 0;
    virtual void SetEnabled(bool Enabled) = 0;
    virtual bool Enabled() const = 0;

protected:
    ~ITimer() = default;
};

// The window: its controls by the names the form description gives them,
// the modal message dialog, closing, the translation of the game's texts
// and the tick count that seeds the run.
class IForm {
public:
    virtual IStaticText &StaticTextNamed(std::string_view Name) = 0;
    virtual IShape &ShapeNamed(std::string_view Name) = 0;
    virtual ILabel &LabelNamed(std::string_view Name) = 0;
    virtual IButton &ButtonNamed(std::string_view Name) = 0;
    virtual IMenuItem &MenuItemNamed(std::string_view Name) = 0;
    virtual ITimer &TimerNamed(std::string_view Name) = 0;

    // Modal: the game hears of its closing, however that was done, through
    // TKavelinGame::MessageClosed, either before this returns or later, as
    // the dialog reports it. Line breaks in Text are written CR LF; long
    // lines wrap.
    virtual void ShowMessage(std::u16string_view Title, std::u16string_view Text) = 0;
    // As the title bar's close box does; the program ends with its window.
    virtual void Close() = 0;

    // Text in the player's language, looked up by its Linguist message.
    virtual std::u16string Translate(const TText &Text) const = 0;
    // Milliseconds from some fixed point, reduced to 32 bits.
    virtual std::uint32_t TickCount() const = 0;

protected:
    ~IForm() = default;
};
