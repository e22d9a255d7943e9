// The static text: a centred caption that takes clicks anywhere in its box
// and never the focus, a STATIC control that tells its parent of clicks.
#pragma once

#include "captionbackground.h"
#include "control.h"
#include "game/form.h"

class TStaticTextControl final : public TControl, public IStaticText {
public:
    TStaticTextControl(const TControlDescription &Form, HWND Parent, const RECT &Box, HFONT Font,
                       const TShapeControl *Under, std::u16string_view Caption);

    std::u16string Caption() const override { return Text(); }
    void SetCaption(std::u16string_view Caption) override { SetText(Caption); }

    const TCaptionBackground Background;
};
