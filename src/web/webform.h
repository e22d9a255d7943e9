// The page as the game's window: the controls of the form found by name
// among the page's elements, the message dialog, the end of the game, the
// texts in the player's language and the page's clock.
#pragma once

#include "domcontrols.h"
#include "game/kavelingame.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class TWebForm final : public IForm {
public:
    TWebForm();

    IStaticText &StaticText(std::string_view Name) override;
    IShape &Shape(std::string_view Name) override;
    ILabel &Label(std::string_view Name) override;
    IButton &Button(std::string_view Name) override;
    IMenuItem &MenuItem(std::string_view Name) override;
    ITimer &Timer(std::string_view Name) override;

    void ShowMessage(std::u16string_view Title, std::u16string_view Text) override;
    void Close() override;
    std::u16string Translate(const TText &Text) const override;
    std::uint32_t TickCount() const override;

    // Event Index of the page: a connection of the form, or the timer's tick.
    void Raise(int Index);

private:
    struct TWire {
        std::string Sender;
        TKavelinGame::THandler Handler;
    };

    void ShowTexts();
    // The caption the form gives the control Name, in the player's language.
    std::u16string FormCaption(std::string_view Name) const;
    void Run(std::string_view Sender);
    void Announce();

    std::deque<TDomStaticText> StaticTexts;
    std::deque<TDomShape> Shapes;
    std::deque<TDomLabel> Labels;
    std::deque<TDomButton> Buttons;
    std::deque<TDomMenuItem> MenuItems;
    std::optional<TDomTimer> tiShow;
    std::vector<TWire> Wires;
    std::optional<TKavelinGame> Game;
};
