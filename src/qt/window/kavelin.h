// The game's one window in Qt. Its controls come from the form description
// kavelin.ui, whose connections lead to the slots below; each slot hands its
// event to the game, which this window serves as its form.
#pragma once

#include "game/kavelingame.h"
#include "ui_kavelin.h"
#include "widgets/menuitem.h"
#include "widgets/timer.h"
#include "window/translated.h"

#include <QMainWindow>

#include <deque>

class TfKavelin : public QMainWindow, public Ui::TfKavelin, private IForm {
    Q_OBJECT
public:
    explicit TfKavelin(QWidget *parent = nullptr);

    // Not a widget, so not on the form: paces the demonstration.
    ::Timer *tiShow = nullptr;
    // The tiles' widgets by row and column.
    TGrid<::Shape *> Shapes{};
    TGrid<::StaticText *> Texts{};

private:
    std::deque<::MenuItem> MenuItems;

public:
    TKavelinGame Game;

public slots:
    void FormCreate();
    void mGameNewClick();
    void mGameExitClick();
    void mOptionsLevel1Click();
    void mOptionsLevel2Click();
    void mOptionsLevel3Click();
    void mOptionsInterval1Click();
    void mOptionsInterval2Click();
    void mOptionsInterval3Click();
    void mOptionsInterval4Click();
    void mOptionsInterval5Click();
    void mHelpHelpClick();
    void mHelpAboutClick();
    void stGrid11Click();
    void stGrid12Click();
    void stGrid13Click();
    void stGrid14Click();
    void stGrid21Click();
    void stGrid22Click();
    void stGrid23Click();
    void stGrid24Click();
    void stGrid31Click();
    void stGrid32Click();
    void stGrid33Click();
    void stGrid34Click();
    void stGrid41Click();
    void stGrid42Click();
    void stGrid43Click();
    void stGrid44Click();
    void btStartClick();
    void tiShowTimer();

private:
    // Builds the window from its form and scales it; the game, made next,
    // takes its controls from what this has built.
    IForm &BuildForm();

    template <class Control> Control &Named(std::string_view Name);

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
};
