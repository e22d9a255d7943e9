// The game's one window in Win32: the window class "TfKavelin", laid out from
// the form's table and scaled from its design resolution. It serves the game
// as its form and hands every event that the form connects, and the timer's
// tick, to the game's dispatch.
#pragma once

#include "button.h"
#include "fonts.h"
#include "form/formdescription.h"
#include "game/kavelingame.h"
#include "label.h"
#include "mainmenu.h"
#include "shape.h"
#include "statictext.h"
#include "systemscale.h"
#include "texts/translation.h"
#include "timer.h"
#include "wiring/dispatch.h"

#include <windows.h>

#include <deque>
#include <optional>
#include <vector>

class TfKavelin final : private IForm {
public:
    // Builds the window, hidden, and runs the game's FormCreate.
    TfKavelin(HINSTANCE Instance, const TTranslation &Language);
    ~TfKavelin();
    TfKavelin(const TfKavelin &) = delete;
    TfKavelin &operator=(const TfKavelin &) = delete;

    // Shows the window as ShowCommand asks, but never maximised, with the
    // push button focused, and paints it.
    void Show(int ShowCommand);

    HWND Handle() const { return Window; }
    TKavelinGame &Game() { return *Play; }

private:
    static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM W, LPARAM L);
    LRESULT Receive(UINT Message, WPARAM W, LPARAM L);

    void CreateMainWindow(HINSTANCE Instance);
    void BuildControls();
    void FitClientArea();
    void PaintShapes();
    void Command(WPARAM W, LPARAM L);
    HBRUSH CaptionColours(HWND Control, HDC Canvas) const;
    const TShapeControl *ShapeUnder(const TControlDescription &Control) const;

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

    const TFormDescription &Form;
    const TDispatch Dispatch;
    const TTranslation Translation;
    const TDesignScale Scale;
    TFonts Fonts;
    HWND Window = nullptr;
    std::deque<TShapeControl> Shapes;
    std::deque<TStaticTextControl> StaticTexts;
    std::deque<TLabelControl> Labels;
    std::deque<TButtonControl> Buttons;
    std::optional<TMainMenu> Menu;
    std::optional<TTimerControl> tiShow;
    // Made last, from the controls above.
    std::optional<TKavelinGame> Play;
};
