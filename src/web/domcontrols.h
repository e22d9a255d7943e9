// The form's controls as elements of the page, each found by its id, the
// control's name. A caption is kept beside its element, so that the game reads
// back what it wrote without asking the page.
#pragma once

#include "game/form.h"

#include <functional>
#include <string>

class TDomElement {
public:
    explicit TDomElement(std::string Id) : Id(std::move(Id)) {}
    const std::string &Name() const { return Id; }

protected:
    std::string Id;
};

// A caption the game writes and reads back, starting as the page shows it.
class TDomCaption : public TDomElement {
public:
    TDomCaption(std::string Id, std::u16string Shown)
        : TDomElement(std::move(Id)), Text(std::move(Shown)) {}
    const std::u16string &Shown() const { return Text; }
    // How many times the game has written the caption: a deal writes the same
    // words again when it deals the same length.
    unsigned Writes() const { return Written; }

protected:
    void Show(std::u16string_view Caption);

private:
    std::u16string Text;
    unsigned Written = 0;
};

// A cell of the board is named for a screen reader by its caption and its
// place; Namer makes that name of a caption (none for a heading).
class TDomStaticText final : public TDomCaption, public IStaticText {
public:
    using TNamer = std::function<std::u16string(std::u16string_view Caption)>;
    TDomStaticText(std::string Id, std::u16string Shown, TNamer Namer);
    std::u16string Caption() const override { return Shown(); }
    void SetCaption(std::u16string_view Caption) override;

private:
    void NameCell();

    TNamer Namer;
};

class TDomShape final : public TDomElement, public IShape {
public:
    using TDomElement::TDomElement;
    void SetBrushColor(TColor Color) override;
};

// A label's element sizes itself to its text: the page's layout does it.
class TDomLabel final : public TDomCaption, public ILabel {
public:
    using TDomCaption::TDomCaption;
    void SetCaption(std::u16string_view Caption) override { Show(Caption); }
};

class TDomButton final : public TDomCaption, public IButton {
public:
    using TDomCaption::TDomCaption;
    std::u16string Caption() const override { return Shown(); }
    void SetCaption(std::u16string_view Caption) override { Show(Caption); }
};

// A click raised from code runs the item's handler as the player's does.
class TDomMenuItem final : public TDomElement, public IMenuItem {
public:
    TDomMenuItem(std::string Id, std::function<void()> Clicked)
        : TDomElement(std::move(Id)), Clicked(std::move(Clicked)) {}
    void SetChecked(bool Checked) override;
    void Click() override { Clicked(); }

private:
    std::function<void()> Clicked;
};

// The page's setInterval, raising event Index at each tick.
class TDomTimer final : public ITimer {
public:
    explicit TDomTimer(int Index) : Index(Index) {}
    void SetInterval(std::int32_t Milliseconds) override;
    void SetEnabled(bool Enabled) override;
    bool Enabled() const override { return On; }

private:
    int Index;
    std::int32_t Milliseconds = 1000;
    bool On = false;
};
