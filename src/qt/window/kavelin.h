// The game's one window in Qt. Its controls come from the form description
// kavelin.ui by uic; each event that the form connects, and the timer's tick,
// goes to the game's dispatch, and the window serves the game as its form.
#pragma once

#include "game/kavelingame.h"
#include "ui_kavelin.h"
#include "widgets/menuitem.h"
#include "widgets/timer.h"
#include "window/translated.h"
#include "wiring/dispatch.h"

#include <QMainWindow>

#include <deque>

class TfKavelin : public QMainWindow, public Ui::TfKavelin, private IForm {
    Q_OBJECT
public:
    explicit TfKavelin(QWidget *parent = nullptr);

    // Not a widget, so not on the form: paces the demonstration.
    Timer *tiShow = nullptr;
    // The tiles' widgets by row and column.
    TGrid<Shape *> Shapes{};
    TGrid<StaticText *> Texts{};

private:
    std::deque<MenuItem> MenuItems;
    // Before the game, which is made from the window that wires to it.
    const TDispatch Dispatch;

public:
    TKavelinGame Game;

private:
    // Builds the window from its form and scales it; the game, made next,
    // takes its controls from what this has built.
    IForm &BuildForm();
    // Connects the signal of each event that the dispatch routes, and the
    // timer's tick, to the dispatch.
    void Wire();

    template <class Control> Control &Named(std::string_view Name);

    IStaticText &StaticTextNamed(std::string_view Name) override;
    IShape &ShapeNamed(std::string_view Name) override;
    ILabel &LabelNamed(std::string_view Name) override;
    IButton &ButtonNamed(std::string_view Name) override;
    IMenuItem &MenuItemNamed(std::string_view Name) override;
    ITimer &TimerNamed(std::string_view Name) override;
    void ShowMessage(std::u16string_view Title, std::u16string_view Text) override;
    void Close() override;
    std::u16string Translate(const TText &Text) const override;
    std::uint32_t TickCount() const override;
};
