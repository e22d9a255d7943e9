// The static text: a centred caption that takes clicks anywhere in its box
// and never the focus. A click is a press and a release inside the box, as a
// push button takes it: the control keeps the mouse from the press on and
// tells its parent BN_CLICKED on the release, whatever the STATIC class
// itself would report on the press.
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

private:
    static LRESULT CALLBACK TakeClicks(HWND Window, UINT Message, WPARAM W, LPARAM L, UINT_PTR Id,
                                       DWORD_PTR Data);
};
