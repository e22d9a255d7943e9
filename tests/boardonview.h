// The board as the tiles show it, read from their captions as a player reads
// them: what the tests compare with what the game holds. The game itself never
// reads a caption back; it keeps the numbers it shows.
#pragma once

#include "game/boardview.h"

#include <charconv>
#include <string>
#include <string_view>

// The number a tile's caption shows: EmptyCell for a blank one, the decimal
// number it holds, or 0 (which belongs to no cell) for anything else.
inline std::int32_t NumberShown(std::u16string_view Caption) {
    if (Caption.empty())
        return EmptyCell;
    std::string Narrow;
    for (const char16_t Unit : Caption) {
        if (Unit > 0x7F)
            return 0;
        Narrow += static_cast<char>(Unit);
    }
    std::int32_t Value = 0;
    const auto [End, Error] = std::from_chars(Narrow.data(), Narrow.data() + Narrow.size(), Value);
    if (Error != std::errc() || End != Narrow.data() + Narrow.size())
        return 0;
    return Value;
}

inline TBoard BoardOnView(const TTexts &Texts) {
    TBoard Board;
    for (std::int32_t Row = 1; Row <= BoardSize; ++Row)
        for (std::int32_t Col = 1; Col <= BoardSize; ++Col)
            Board[Row][Col] = NumberShown(Texts[Row][Col]->Caption());
    return Board;
}
