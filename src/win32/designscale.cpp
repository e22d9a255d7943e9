/*
 * Turns design units into whole pixels by one rounding rule, then repairs nested boxes whose edges
 * that rounding has brought together. KeepInsets expects boxes already scaled: it judges nesting
 * on the design boxes with LiesWithin and corrects the screen boxes in place.
 */
#include "designscale.h"

#include <algorithm>
#include <cmath>

TDesignScale TDesignScale::OfSystem() {
    HDC Screen = GetDC(nullptr);
    const int PixelsPerInch = GetDeviceCaps(Screen, LOGPIXELSX);
    ReleaseDC(nullptr, Screen);
    return TDesignScale(PixelsPerInch > 0 ? PixelsPerInch : 96);
}

int TDesignScale::operator()(int Units) const {
    // At 96 pixels per inch, 3 units give 2.4 and so 2 pixels; halves round away from zero.
    return static_cast<int>(
        std::lround(static_cast<double>(Units) * PixelsPerInch / DesignPixelsPerInch));
}

RECT TDesignScale::operator()(const TDesignRect &Units) const {
    return RECT{(*this)(Units.Left), (*this)(Units.Top), (*this)(Units.Left + Units.Width),
                (*this)(Units.Top + Units.Height)};
}

// At least 1, because Windows takes a height of 0 as a request for its default size.
LONG TDesignScale::FontHeight(int Units) const { return -std::max(1, (*this)(Units)); }

bool LiesWithin(const TDesignRect &Inner, const TDesignRect &Outer) {
    return Inner.Left >= Outer.Left + 1 && Inner.Top >= Outer.Top + 1 &&
           Inner.Left + Inner.Width <= Outer.Left + Outer.Width - 1 &&
           Inner.Top + Inner.Height <= Outer.Top + Outer.Height - 1;
}

void KeepInsets(std::span<const TDesignRect> Design, std::span<RECT> Screen) {
    for (std::size_t Inner = 0; Inner < Design.size(); ++Inner)
        for (std::size_t Outer = 0; Outer < Design.size(); ++Outer) {
            if (Inner == Outer || !LiesWithin(Design[Inner], Design[Outer]))
                continue;
            // Room holds only the corrections made so far, so in deeper nesting an outer box
            // should precede its inner ones.
            const RECT &Room = Screen[Outer];
            RECT &Box = Screen[Inner];
            const TDesignRect &In = Design[Inner], &Out = Design[Outer];
            if (In.Left == Out.Left + 1 && In.Top == Out.Top + 1 && In.Width == Out.Width - 2 &&
                In.Height == Out.Height - 2) {
                // Set in by one unit all round: the whole inside of the
                // outline, one pixel in, at every scale.
                Box = RECT{Room.left + 1, Room.top + 1, Room.right - 1, Room.bottom - 1};
                continue;
            }
            // At 96 pixels per inch, lefts 2 and 3 both round to 2; the inner one becomes 3.
            Box.left = std::max(Box.left, Room.left + 1);
            Box.top = std::max(Box.top, Room.top + 1);
            Box.right = std::min(Box.right, Room.right - 1);
            Box.bottom = std::min(Box.bottom, Room.bottom - 1);
        }
}
