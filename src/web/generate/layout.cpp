// The form's layout rules, run at build time for the page: the page is the
// window at 96 pixels per inch, and its boxes and font sizes are what the
// rules make of the design numbers there, so that the page and the desktop
// windows are laid out alike. Runs under node.
//
//   layout box LEFT TOP WIDTH HEIGHT FONT ... length UNITS ... font UNITS ...
//
// prints a line "LEFT TOP WIDTH HEIGHT FONT" in CSS pixels for each box (a
// box inside another one kept clear of its edges), then one number for each
// length and one for each font height, in the order given.
#include "form/designscale.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// A CSS pixel is a pixel at 96 per inch.
constexpr double PagePixelsPerInch = 96;

} // namespace

int main(int Count, char **Arguments) {
    std::vector<TDesignRect> Design;
    std::vector<std::int32_t> Fonts, Lengths, FontHeights;
    const auto Number = [&](int At) {
        return static_cast<std::int32_t>(At < Count ? std::atoi(Arguments[At]) : 0);
    };
    for (int At = 1; At < Count;) {
        const std::string_view Kind = Arguments[At];
        if (Kind == "box") {
            Design.push_back(
                TDesignRect{Number(At + 1), Number(At + 2), Number(At + 3), Number(At + 4)});
            Fonts.push_back(Number(At + 5));
            At += 6;
        } else if (Kind == "length" || Kind == "font") {
            (Kind == "length" ? Lengths : FontHeights).push_back(Number(At + 1));
            At += 2;
        } else {
            return 2;
        }
    }
    const TDesignScale Scale(PagePixelsPerInch);
    const std::vector<TDeviceRect> Page = Scale.Boxes(Design);
    for (std::size_t Index = 0; Index < Page.size(); ++Index)
        std::printf("%d %d %d %d %d\n", Page[Index].Left, Page[Index].Top, Page[Index].Width(),
                    Page[Index].Height(), Scale.FontHeight(Fonts[Index]));
    for (const std::int32_t Units : Lengths)
        std::printf("%d\n", Scale(Units));
    for (const std::int32_t Units : FontHeights)
        std::printf("%d\n", Scale.FontHeight(Units));
    return 0;
}
