// The layout rules of the form, for every front end. The form is drawn in
// design units, pixels at 120 pixels per inch; the window is built once at
// the screen's resolution, every place, size and font height multiplied by
// (pixels per inch) / 120 and taken to whole pixels, so that it has the same
// physical size everywhere. A front end reads its screen's resolution and
// turns the boxes found here into its own rectangles.
#pragma once

#include "form/formdescription.h"

#include <cstdint>
#include <span>
#include <vector>

inline constexpr int DesignPixelsPerInch = 120;

// A box on the device, in whole pixels; Right and Bottom lie just past it.
struct TDeviceRect {
    std::int32_t Left;
    std::int32_t Top;
    std::int32_t Right;
    std::int32_t Bottom;

    std::int32_t Width() const { return Right - Left; }
    std::int32_t Height() const { return Bottom - Top; }
    bool operator==(const TDeviceRect &) const = default;
};

class TDesignScale {
public:
    // The device's pixels per inch: logical ones where the platform maps
    // them to the screen's own.
    explicit TDesignScale(double PixelsPerInch) : PixelsPerInch(PixelsPerInch) {}

    std::int32_t operator()(std::int32_t Units) const;
    // Both edges are rounded, not the size, so that boxes that touch at
    // design time still touch on the screen.
    TDeviceRect operator()(const TDesignRect &Units) const;
    // A character height in whole pixels, never below one.
    std::int32_t FontHeight(std::int32_t Units) const;
    // The boxes of a form's controls on the device: each one scaled, with
    // the insets kept (KeepInsets).
    std::vector<TDeviceRect> Boxes(std::span<const TDesignRect> Design) const;

private:
    double PixelsPerInch;
};

// Whether the design box Inner lies inside Outer clear of its edges.
bool LiesWithin(const TDesignRect &Inner, const TDesignRect &Outer);

// A box drawn inside another one, clear of its edges, stays clear of them on
// the screen: below 120 pixels per inch a one-unit inset would round away,
// and the tiles' texts would cover the outlines of their shapes. A box set in
// by one unit all round fills its outer box but for one pixel all round, so
// that a tile's text keeps the size of its tile's inside at every scale; any
// other such box is kept one pixel inside its outer box where rounding took it
// onto or past the outline. Design and Device hold the same boxes.
void KeepInsets(std::span<const TDesignRect> Design, std::span<TDeviceRect> Device);

// Where a label that sizes itself to its caption starts: at HomeLeft, growing
// to the right; given a right edge (not NoRightEdge), a caption that would
// pass that line grows to the left instead, its right end held at the line.
// All in the parent's pixels.
std::int32_t LabelLeft(std::int32_t HomeLeft, std::int32_t Width, std::int32_t RightEdge);
