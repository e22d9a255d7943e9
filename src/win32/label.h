// The label: a caption that keeps its box the size of itself. A longer
// caption makes it grow to the right from its left edge; given a right edge,
// a caption that would pass that line grows to the left instead, its right
// end held at the line.
#pragma once

#include "captionbackground.h"
#include "control.h"
#include "game/form.h"

class TLabelControl final : public TControl, public ILabel {
public:
    // Box gives the place; RightEdge is in the parent's pixels, or
    // NoRightEdge. The label is made the size of Caption.
    TLabelControl(const TControlDescription &Form, HWND Parent, const RECT &Box, HFONT Font,
                  int RightEdge, std::u16string_view Caption);

    void SetCaption(std::u16string_view Caption) override;

    const TCaptionBackground Background;

private:
    HFONT Font;
    int HomeLeft;
    int Top;
    int RightEdge;
};
