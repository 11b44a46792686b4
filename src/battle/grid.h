// A board layer: 21 x 21 cells indexed (column, row), both 0 to 20.
#pragma once

#include <array>
#include <cmath>

#include "battle/numbers.h"

namespace zv {

inline constexpr int kGridSize = 21;
// The cells the board shows: columns 1 to 15, rows 1 to 18.
inline constexpr int kShownColumns = 15;
inline constexpr int kShownRows = 18;

// A board cell: column c, row r.
struct Cell {
    int c = 0;
    int r = 0;
};

// The column or row of a cell index held as a fraction: rounded, halves to
// even; one too far off to round reads as -1, outside the grids.
inline int cell_index(double v) {
    const double r = round_half_even(v);
    return std::fabs(r) < 1e6 ? static_cast<int>(r) : -1;
}

template <class T>
class Grid {
  public:
    // Outside the grid a cell reads as 0 and a write there is lost.
    T& operator()(int x, int y) {
        if (!inside(x, y)) return outside_ = T{};
        return cells_[x * kGridSize + y];
    }
    T operator()(int x, int y) const { return inside(x, y) ? cells_[x * kGridSize + y] : T{}; }
    // Cell indices held as fractions are rounded, halves to even.
    T& operator()(double x, double y) { return (*this)(cell_index(x), cell_index(y)); }
    T operator()(double x, double y) const { return (*this)(cell_index(x), cell_index(y)); }

    static bool inside(int x, int y) { return x >= 0 && x < kGridSize && y >= 0 && y < kGridSize; }

    // Two grids are equal when every cell is.
    friend bool operator==(const Grid& a, const Grid& b) { return a.cells_ == b.cells_; }

  private:
    std::array<T, static_cast<size_t>(kGridSize) * kGridSize> cells_{};
    T outside_{};
};

}  // namespace zv
