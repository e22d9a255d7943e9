#include "form/designscale.h"

#include <algorithm>
#include <cmath>

std::int32_t TDesignScale::operator()(std::int32_t Units) const {
    return static_cast<std::int32_t>(std::lround(Units * PixelsPerInch / DesignPixelsPerInch));
}

TDeviceRect TDesignScale::operator()(const TDesignRect &Units) const {
    return TDeviceRect{(*this)(Units.Left), (*this)(Units.Top), (*this)(Units.Left + Units.Width),
                       (*this)(Units.Top + Units.Height)};
}

std::int32_t TDesignScale::FontHeight(std::int32_t Units) const {
    return std::max<std::int32_t>(1, (*this)(Units));
}

std::vector<TDeviceRect> TDesignScale::Boxes(std::span<const TDesignRect> Design) const {
    std::vector<TDeviceRect> Device;
    for (const TDesignRect &Box : Design)
        Device.push_back((*this)(Box));
    KeepInsets(Design, Device);
    return Device;
}

bool LiesWithin(const TDesignRect &Inner, const TDesignRect &Outer) {
    return Inner.Left >= Outer.Left + 1 && Inner.Top >= Outer.Top + 1 &&
           Inner.Left + Inner.Width <= Outer.Left + Outer.Width - 1 &&
           Inner.Top + Inner.Height <= Outer.Top + Outer.Height - 1;
}

void KeepInsets(std::span<const TDesignRect> Design, std::span<TDeviceRect> Device) {
    for (std::size_t Inner = 0; Inner < Design.size(); ++Inner)
        for (std::size_t Outer = 0; Outer < Design.size(); ++Outer) {
            if (Inner == Outer || !LiesWithin(Design[Inner], Design[Outer]))
                continue;
            const TDeviceRect &Room = Device[Outer];
            TDeviceRect &Box = Device[Inner];
            const TDesignRect &In = Design[Inner], &Out = Design[Outer];
            if (In.Left == Out.Left + 1 && In.Top == Out.Top + 1 && In.Width == Out.Width - 2 &&
                In.Height == Out.Height - 2) {
                // Set in by one unit all round: the whole inside of the
                // outline, one pixel in, at every scale.
                Box = TDeviceRect{Room.Left + 1, Room.Top + 1, Room.Right - 1, Room.Bottom - 1};
                continue;
            }
            Box.Left = std::max(Box.Left, Room.Left + 1);
            Box.Top = std::max(Box.Top, Room.Top + 1);
            Box.Right = std::min(Box.Right, Room.Right - 1);
            Box.Bottom = std::min(Box.Bottom, Room.Bottom - 1);
        }
}

std::int32_t LabelLeft(std::int32_t HomeLeft, std::int32_t Width, std::int32_t RightEdge) {
    // A caption too long for the room left of the edge starts at the edge
    // minus its width, even if that is left of home: it is better shown whole
    // over the space before it than cut off by the window's frame.
    return RightEdge == NoRightEdge ? HomeLeft : std::min(HomeLeft, RightEdge - Width);
}
