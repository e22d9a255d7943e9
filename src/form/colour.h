// A colour as the form writes its colour constants: 0x00BBGGRR. The form's
// table carries the fills and caption colours in it, and the game paints the
// tiles with it, so it lives in the form's room and the game includes it.
#pragma once

#include <cstdint>

using TColor = std::uint32_t;
inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clWhite = 0x00FFFFFF;
