// A form of plain data for the game: every control keeps what the game
// wrote into it, the timer only its switch, and a dialog records itself and
// may run something while it is "open". The dialog closes before
// ShowMessage returns, as a blocking one does, and tells OnMessageClosed; or,
// with Held, stays open until the test closes it, as the page's does.
#pragma once

#include "game/boardview.h"
#include "game/form.h"
#include "game/numbers.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct FakeText final : IStaticText, IShape, ILabel, IButton {
    std::u16string Text;
    TColor Colour = clYellow;
    std::u16string Caption() const override { return Text; }
    void SetCaption(std::u16string_view Caption) override { Text = Caption; }
    void SetBrushColor(TColor Color) override { Colour = Color; }
};

struct FakeItem final : IMenuItem {
    bool Checked = false;
    std::function<void()> OnClick;
    void SetChecked(bool Value) override { Checked = Value; }
    void Click() override { OnClick(); }
};

struct FakeTimer final : ITimer {
    std::int32_t Interval = 1000;
    bool On = false;
    void SetInterval(std::int32_t Milliseconds) override { Interval = Milliseconds; }
    void SetEnabled(bool Enabled) override { On = Enabled; }
    bool Enabled() const override { return On; }
};

struct FakeForm final : IForm {
    // Stands for a translation: every text comes back marked, so that a
    // game comparing with English sources would be caught.
    std::u16string Mark;

    // Every control the game asks for comes into being, as the form's
    // starting captions: the ordered board and "Start".
    explicit FakeForm(std::u16string Mark = {}) : Mark(std::move(Mark)) {
        for (std::int32_t Row = 1; Row <= BoardSize; ++Row)
            for (std::int32_t Col = 1; Col <= BoardSize; ++Col)
                if (Row < BoardSize || Col < BoardSize)
                    Texts[CellName("stGrid", Row, Col)].Text = DecimalText(HomeValue(Row, Col));
        Texts["btStart"].Text = Translate(TText{"TfKavelin", "Start", ""});
    }

    std::map<std::string, FakeText, std::less<>> Texts;
    std::map<std::string, FakeItem, std::less<>> Items;
    FakeTimer tiShow;
    struct Message {
        std::u16string Title, Text;
    };
    std::vector<Message> Messages;
    std::function<void()> WhileDialogOpen;
    std::function<void()> OnMessageClosed;
    bool Held = false;
    bool Closed = false;

    IStaticText &StaticTextNamed(std::string_view Name) override { return Text(Name); }
    IShape &ShapeNamed(std::string_view Name) override { return Text(Name); }
    ILabel &LabelNamed(std::string_view Name) override { return Text(Name); }
    IButton &ButtonNamed(std::string_view Name) override { return Text(Name); }
    IMenuItem &MenuItemNamed(std::string_view Name) override { return Items[std::string(Name)]; }
    ITimer &TimerNamed(std::string_view) override { return tiShow; }
    void ShowMessage(std::u16string_view Title, std::u16string_view Text) override {
        Messages.push_back({std::u16string(Title), std::u16string(Text)});
        if (WhileDialogOpen)
            WhileDialogOpen();
        if (!Held)
            OnMessageClosed();
    }
    void Close() override { Closed = true; }
    std::u16string Translate(const TText &Text) const override { return Mark + SourceText(Text); }
    std::uint32_t TickCount() const override { return 1; }

    FakeText &Text(std::string_view Name) { return Texts[std::string(Name)]; }
};
