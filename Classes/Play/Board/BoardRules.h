#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Geometry.h"

// The board's geometry and its rules, as plain functions of plain values.

enum class PieceState {
    AtRest = 0,
    Falling = 1,
    Eaten = 2,
    Empty = 3,
    Swapping = 10,
    Shaking = 100,
    Thrown = 1001
};

enum class Special { None, Bomb, Laser, ColourBomb };

namespace board {

constexpr int kSide = 7;
constexpr int kCellCount = kSide * kSide;
constexpr int kNoCell = -1;
/// The kind of a colour bomb, and of a piece that has not been dealt yet.
constexpr int kNoKind = -1;
constexpr int kShortestRun = 3;
/// A run this long leaves a bomb.
constexpr int kBombRun = 4;
/// A run at least this long leaves a laser or a colour bomb, by its shape (`specialFor`).
constexpr int kLongRun = 5;

constexpr float kCellSize = 96;
constexpr engine::Rect kArea{24, 25, kSide* kCellSize, kSide* kCellSize};

enum class Direction { Right, Up, Left, Down };
constexpr std::array<Direction, 4> kDirections{Direction::Right, Direction::Up, Direction::Left,
                                               Direction::Down};

struct Cell {
    int kind = kNoKind;
    Special special = Special::None;
    PieceState state = PieceState::AtRest;
};

/// Row by row from the bottom, each from the left.
using Grid = std::array<Cell, kCellCount>;
using Cells = std::vector<int>;

constexpr int rowOf(int cell) {
    return cell / kSide;
}
constexpr int columnOf(int cell) {
    return cell % kSide;
}
/// `kNoCell` off the board.
constexpr int cellAt(int column, int row) {
    return column >= 0 && column < kSide && row >= 0 && row < kSide ? row * kSide + column : kNoCell;
}
constexpr engine::Vec2 centreOf(int cell) {
    return {kArea.x + (columnOf(cell) + 0.5F) * kCellSize, kArea.y + (rowOf(cell) + 0.5F) * kCellSize};
}
/// `kNoCell` off the board; its top and right edges are outside.
int cellUnder(engine::Vec2 point);
int neighbour(int cell, Direction direction, int steps = 1);
bool areNeighbours(int a, int b);
/// Along the drag's main axis.
Direction directionOf(engine::Vec2 drag);

/// The resting pieces that make a line with `cell`'s, nearest first: right then left, or up then down.
/// Empty when they are too few for a run.
Cells lineThrough(const Grid& grid, int cell, bool vertical);
/// `cell`, then the rest of the runs across and down through it. Just `cell` when there is none.
Cells runThrough(const Grid& grid, int cell);
bool isVertical(const Cells& run);

/// A run with the cell in which it would leave a laser or a colour bomb.
struct Run {
    Cells cells;
    int pivot = kNoCell;
};
/// The run through `cell`, made into an L or a T where another line crosses it.
Run cascadeRun(const Grid& grid, int cell);

/// What a run of `length` cells leaves.
enum class RunSpecial { None, Bomb, ByShape };
constexpr RunSpecial runSpecialOf(std::size_t length) {
    if (length >= kLongRun) return RunSpecial::ByShape;
    return length == kBombRun ? RunSpecial::Bomb : RunSpecial::None;
}
/// What a run of `kLongRun` or more leaves, given its cells other than the special's own.
Special specialFor(const Cells& rest);
/// Where a run of four leaves its bomb, sparing the specials in it. `swapped` is `kNoCell` in a cascade.
int bombCell(const Grid& grid, int swapped, const Cells& run);

/// The neighbours that a bomb in `cell` takes, anticlockwise from the right.
Cells blastOf(const Grid& grid, int cell);
/// The cells that a laser in `cell` takes, its own last.
Cells beamOf(const Grid& grid, int cell);
/// The resting or swapping pieces of `cell`'s kind, its own last.
Cells sameKindAs(const Grid& grid, int cell);
/// Where a beam's row and column meet; the middle of the board when its cells do not show both.
int crossingOf(const Cells& beam);

/// A piece that would complete a run with a swap, found from the patterns around `cell`; or `kNoCell`.
int movableFrom(const Grid& grid, int cell);
/// The first such piece, or colour bomb, on the board; `kNoCell` when the player has no move.
int firstMovable(const Grid& grid);

/// `wanted` if it makes no run in `cell` of a board that is being dealt in cell order, else the lowest kind
/// that makes none.
int dealableKind(Grid grid, int cell, int wanted);

}  // namespace board
