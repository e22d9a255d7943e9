// The static text: a centred caption that takes clicks anywhere in its box
// and never the focus. A click is a press and a release inside the box, as a
// push button takes it: the control keeps the mouse from the press on and
// tells its parent BN_CLICKED on the release, whatever the STATIC class
// itself would report on the press. A screen reader hears its caption, or
// the form's name for it while the caption is empty, and the form's
// description of it.
#pragma once

#include "captionbackground.h"
#include "control.h"
#include "game/form.h"

#include <string>

class TStaticTextControl final : public TControl, public IStaticText {
public:
    // Description and BlankName are the form's, in the player's language.
    TStaticTextControl(const TControlDescription &Form, HWND Parent, const RECT &Box, HFONT Font,
                       const TShapeControl *Under, std::u16string_view Caption,
                       std::u16string_view Description, std::u16string_view BlankName);
    ~TStaticTextControl();

    std::u16string Caption() const override { return Text(); }
    void SetCaption(std::u16string_view Caption) override { SetText(Caption); }

    const TCaptionBackground Background;

private:
    const std::wstring SpokenDescription;
    const std::wstring SpokenBlankName;

    static const wchar_t *WindowClass(HINSTANCE Instance);
    static const TStaticTextControl *OfWindow(HWND Window);
    static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM W, LPARAM L);
};
