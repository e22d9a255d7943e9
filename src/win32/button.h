// The push button, the one control that takes the focus; its caption is the
// game's state.
#pragma once

#include "control.h"
#include "game/form.h"

class TButtonControl final : public TControl, public IButton {
public:
    TButtonControl(const TControlDescription &Form, HWND Parent, const RECT &Box, HFONT Font,
                   std::u16string_view Caption);

    std::u16string Caption() const override { return Text(); }
    void SetCaption(std::u16string_view Caption) override { SetText(Caption); }
};
