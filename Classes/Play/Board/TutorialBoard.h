#pragma once

#include <array>

#include "Play/Board/BoardRules.h"

// The tutorial's script counts on exactly these pieces.
namespace board {

/// The bottom row comes first.
constexpr std::array<int, kCellCount> kTutorialDeal = {
    4, 1, 1, 5, 2, 3, 3,  //
    1, 1, 2, 3, 2, 5, 3,  //
    1, 2, 1, 1, 0, 3, 4,  //
    5, 3, 4, 2, 4, 2, 3,  //
    4, 2, 2, 0, 2, 1, 3,  //
    3, 5, 4, 1, 2, 0, 1,  //
    2, 2, 0, 2, 0, 0, 1,
};

/// The first pieces to drop into each column.
constexpr std::array<std::array<int, 12>, kSide> kTutorialRefills = {{
    {5, 4, 5, 3, 2, 2, 1, 2, 4, 0, 5, 4},
    {5, 4, 5, 3, 2, 2, 1, 2, 4, 1, 2, 5},
    {3, 4, 4, 3, 2, 0, 1, 2, 4, 3, 0, 3},
    {5, 3, 5, 4, 5, 2, 0, 3, 5, 4, 1, 2},
    {3, 3, 4, 4, 5, 0, 0, 3, 5, 4, 1, 5},
    {3, 3, 4, 4, 5, 0, 0, 3, 5, 0, 2, 3},
    {0, 2, 1, 5, 3, 1, 3, 4, 0, 5, 1, 4},
}};

}  // namespace board
