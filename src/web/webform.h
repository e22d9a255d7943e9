// The page as the game's window: the controls of the form found by name
// among the page's elements, the message dialog, the end of the game, the
// texts in the player's language and the page's clock.
#pragma once

#include "domcontrols.h"
#include "game/kavelingame.h"
#include "pagetable.h"
#include "texts/translation.h"
#include "wiring/dispatch.h"

#include <forward_list>
#include <optional>
#include <string>
#include <vector>

// The elements of one kind that the game has asked for, each made the first
// time its name is asked for; the form's table has vouched for the name
// (FormControlNamed), so that a misspelt one stops the game at start-up
// rather than failing later in the page.
template <class Control> class TDomControls {
public:
    Control *Find(std::string_view Name) {
        for (Control &Each : Made)
            if (Each.Name() == Name)
                return &Each;
        return nullptr;
    }
    template <class... Rest> Control &Named(std::string_view Name, Rest &&...More) {
        Control *Found = Find(Name);
        return Found ? *Found : Made.emplace_front(std::string(Name), std::forward<Rest>(More)...);
    }

private:
    // A list keeps each control where it was made, as the game holds on to
    // it, in less code than a deque.
    std::forward_list<Control> Made;
};

class TWebForm final : public IForm {
public:
    // Tag names the language as HTML does ("pt-BR"; "en" for English).
    TWebForm(TTranslation Language, std::string Tag);

    // A control whose caption the game reads back starts with the form's.
    IStaticText &StaticTextNamed(std::string_view Name) override {
        FormControlNamed(KavelinForm, Name, TControlKind::StaticText);
        return StaticTexts.Named(Name, FormCaption(Name), CellNamer(Name));
    }
    IShape &ShapeNamed(std::string_view Name) override {
        FormControlNamed(KavelinForm, Name, TControlKind::Shape);
        return Shapes.Named(Name);
    }
    ILabel &LabelNamed(std::string_view Name) override {
        FormControlNamed(KavelinForm, Name, TControlKind::Label);
        return Labels.Named(Name, FormCaption(Name));
    }
    IButton &ButtonNamed(std::string_view Name) override {
        FormControlNamed(KavelinForm, Name, TControlKind::Button);
        return Buttons.Named(Name, FormCaption(Name));
    }
    // A click raised from code runs the handler the item's clicks run.
    IMenuItem &MenuItemNamed(std::string_view Name) override {
        const char *Sender = FormMenuItemNamed(KavelinForm, Name).Name;
        return MenuItems.Named(Name, [this, Sender] { Run(Sender); });
    }
    ITimer &TimerNamed(std::string_view Name) override;

    void ShowMessage(std::u16string_view Title, std::u16string_view Text) override;
    void Close() override;
    std::u16string Translate(const TText &Text) const override;
    std::uint32_t TickCount() const override;

    // Event Index of the page: the place of its route in the dispatch, a
    // connection of the form or the timer's tick.
    void Raise(int Index);
    // The message dialog has been closed.
    void MessageClosed();

private:
    // What a screen reader has last been told of: the button's caption, the
    // count, how often a deal has written its label, and the board.
    struct TScene {
        std::u16string Button;
        std::u16string Count;
        unsigned Deals = 0;
        std::vector<std::u16string> Cells;
    };

    void ShowTexts();
    // The caption the form gives the control Name, in the player's language.
    std::u16string FormCaption(std::string_view Name) const;
    // The text a form's text of the control Name at Place, translated; empty
    // where it has none.
    std::u16string FormText(std::string_view Name, TPageTextPlace Place) const;
    TDomStaticText::TNamer CellNamer(std::string_view Name) const;
    void Run(std::string_view Sender);
    TScene Scene();
    void Announce();

    TTranslation Language;
    std::string Tag;
    TDomControls<TDomStaticText> StaticTexts;
    TDomControls<TDomShape> Shapes;
    TDomControls<TDomLabel> Labels;
    TDomControls<TDomButton> Buttons;
    TDomControls<TDomMenuItem> MenuItems;
    std::optional<TDomTimer> tiShow;
    const TDispatch Dispatch{KavelinForm};
    // The board's cells, in the form's order.
    std::vector<std::string> Cells;
    TScene Heard;
    bool Closed = false;
    std::optional<TKavelinGame> Game;
};
