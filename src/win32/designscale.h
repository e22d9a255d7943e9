// The form is drawn in design units, pixels at 120 pixels per inch. Here, and
// nowhere else, they become the screen's pixels: the window is built once at
// the system's resolution, so that it has the same physical size everywhere.
#pragma once

#include "formdescription.h"

#include <windows.h>

#include <span>

inline constexpr int DesignPixelsPerInch = 120;

class TDesignScale {
public:
    explicit TDesignScale(int PixelsPerInch) : PixelsPerInch(PixelsPerInch) {}
    // The system's resolution, which the manifest makes the program's own.
    static TDesignScale OfSystem();

    int operator()(int Units) const;
    // Both edges are rounded, not the size, so that boxes that touch at
    // design time still touch on the screen.
    RECT operator()(const TDesignRect &Units) const;
    // A font's height as Windows takes it: minus the character height, so
    // that the internal leading comes on top.
    LONG FontHeight(int Units) const;

private:
    int PixelsPerInch;
};

// A box drawn inside another one, clear of its edges, stays clear of them on
// the screen: below 120 pixels per inch a one-unit inset would round away,
// and the tiles' texts would cover the outlines of their shapes. A box set in
// by one unit all round fills its outer box but for one pixel all round, so
// that a tile's text keeps the size of its tile's inside. Design and Screen
// hold the same boxes.
void KeepInsets(std::span<const TDesignRect> Design, std::span<RECT> Screen);

// Whether the design box Inner lies inside Outer clear of its edges.
bool LiesWithin(const TDesignRect &Inner, const TDesignRect &Outer);
