// A 4 x 4 grid addressed as Grid[Row][Col], rows and columns counted from 1
// at the top left, the 16 cells stored row by row. The board holds numbers in
// it; the window holds its tile widgets in the same shape.
#pragma once

#include <array>
#include <cstdint>

inline constexpr std::int32_t BoardSize = 4;

template <class T> struct TGrid {
    std::array<T, BoardSize * BoardSize> Cells{};

    template <class Cell> class RowOf {
    public:
        constexpr explicit RowOf(Cell *first) : First(first) {}
        constexpr Cell &operator[](std::int32_t Col) const { return First[Col - 1]; }

    private:
        Cell *First;
    };

    constexpr RowOf<T> operator[](std::int32_t Row) {
        return RowOf<T>(Cells.data() + (Row - 1) * BoardSize);
    }
    constexpr RowOf<const T> operator[](std::int32_t Row) const {
        return RowOf<const T>(Cells.data() + (Row - 1) * BoardSize);
    }

    friend constexpr bool operator==(const TGrid &, const TGrid &) = default;
};
