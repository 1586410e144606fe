/*
 * Answers questions about a grid that it is handed: which cells form a run, what a special takes,
 * where a move is left and which kind may be dealt. Nothing is kept between calls, and the
 * caller's grid is not changed. Steps over the board go through `shifted`, which gives `kNoCell`
 * past an edge, so a walk tests each result before it indexes the grid. Runs build on `lineAlong`:
 * `runThrough` joins both axes, and `cascadeRun` then looks for a branch across a short run.
 */
#include "Play/Board/BoardRules.h"

#include <algorithm>
#include <cstdlib>

namespace board {
namespace {

struct Offset {
    int columns;
    int rows;
};

// Indexed by `Direction`, so the order must stay right, up, left, down. Diagonal i lies between
// steps i and i + 1, which `blastOf` and `movableFrom` count on.
constexpr std::array<Offset, 4> kSteps = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
constexpr std::array<Offset, 4> kDiagonals = {{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

// Works on column and row, so a step right from cell 6 gives `kNoCell` and not cell 7. `cell` must
// be on the board: -1 would step right onto cell 0.
int shifted(int cell, Offset offset) {
    return cellAt(columnOf(cell) + offset.columns, rowOf(cell) + offset.rows);
}

bool isTakeable(const Cell& cell) {
    return cell.state == PieceState::AtRest || cell.state == PieceState::Swapping ||
           cell.state == PieceState::Falling;
}

Cells lineAlong(const Grid& grid, int cell, Direction first, Direction second) {
    Cells line;
    // Colour bombs have no colour to share.
    if (grid[cell].kind == kNoKind) return line;
    for (const Direction direction : {first, second}) {
        for (int next = neighbour(cell, direction); next != kNoCell; next = neighbour(next, direction)) {
            if (grid[next].kind != grid[cell].kind || grid[next].state != PieceState::AtRest) break;
            line.push_back(next);
        }
    }
    // Both sides count together: one match on each side makes 2, which with `cell` is a run of 3.
    if (std::ssize(line) < kShortestRun - 1) line.clear();
    return line;
}

void append(Cells& cells, const Cells& more) {
    cells.insert(cells.end(), more.begin(), more.end());
}

}  // namespace

int cellUnder(engine::Vec2 point) {
    if (!kArea.contains(point)) return kNoCell;
    return cellAt(static_cast<int>((point.x - kArea.x) / kCellSize),
                  static_cast<int>((point.y - kArea.y) / kCellSize));
}

int neighbour(int cell, Direction direction, int steps) {
    const Offset step = kSteps[static_cast<int>(direction)];
    return shifted(cell, {step.columns * steps, step.rows * steps});
}

bool areNeighbours(int a, int b) {
    return std::abs(rowOf(a) - rowOf(b)) + std::abs(columnOf(a) - columnOf(b)) == 1;
}

Direction directionOf(engine::Vec2 drag) {
    if (std::abs(drag.x) >= std::abs(drag.y)) return drag.x > 0 ? Direction::Right : Direction::Left;
    return drag.y > 0 ? Direction::Up : Direction::Down;
}

Cells lineThrough(const Grid& grid, int cell, bool vertical) {
    return vertical ? lineAlong(grid, cell, Direction::Up, Direction::Down)
                    : lineAlong(grid, cell, Direction::Right, Direction::Left);
}

Cells runThrough(const Grid& grid, int cell) {
    Cells run{cell};
    append(run, lineAlong(grid, cell, Direction::Right, Direction::Left));
    append(run, lineAlong(grid, cell, Direction::Down, Direction::Up));
    return run;
}

bool isVertical(const Cells& run) {
    return columnOf(run[0]) == columnOf(run[1]);
}

Run cascadeRun(const Grid& grid, int cell) {
    Run run{runThrough(grid, cell), cell};
    // A run of 3 or 4 is straight, since two runs that cross in `cell` have at least 5 cells.
    if (run.cells.size() != 3 && run.cells.size() != 4) return run;
    // Loops over a copy, since `append` may move the cells of `run` while they are walked. One
    // branch is enough: 3 cells and the 2 of the shortest branch reach `kLongRun`.
    for (const int member : Cells(run.cells)) {
        const Cells branch = lineThrough(grid, member, !isVertical(run.cells));
        if (branch.empty()) continue;
        append(run.cells, branch);
        run.pivot = member;
        break;
    }
    return run;
}

// With the corner of an L at cell 0, the rest is 1, 2, 7, 14, which share neither row nor column:
// a laser. A straight five without one cell still lies in one line: a colour bomb.
Special specialFor(const Cells& rest) {
    const auto allShare = [&](auto part) {
        return std::ranges::all_of(rest, [&](int cell) { return part(cell) == part(rest.front()); });
    };
    return allShare(rowOf) || allShare(columnOf) ? Special::ColourBomb : Special::Laser;
}

int bombCell(const Grid& grid, int swapped, const Cells& run) {
    const auto isPlain = [&](int cell) { return grid[cell].special == Special::None; };
    if (swapped != kNoCell && isPlain(swapped)) return swapped;
    // In a straight run these are the two ends, which are used only when no inner cell is plain.
    const auto [low, high] = std::ranges::minmax(run);
    for (const int cell : run) {
        if (cell != low && cell != high && isPlain(cell)) return cell;
    }
    if (isPlain(low)) return low;
    if (isPlain(high)) return high;
    return swapped != kNoCell ? swapped : run[1];
}

Cells blastOf(const Grid& grid, int cell) {
    Cells blast;
    for (std::size_t quarter = 0; quarter < kSteps.size(); ++quarter) {
        for (const int next : {shifted(cell, kSteps[quarter]), shifted(cell, kDiagonals[quarter])}) {
            if (next != kNoCell && isTakeable(grid[next])) blast.push_back(next);
        }
    }
    return blast;
}

Cells beamOf(const Grid& grid, int cell) {
    Cells beam;
    for (const Direction direction : kDirections) {
        for (int next = neighbour(cell, direction); next != kNoCell; next = neighbour(next, direction)) {
            // A cell that cannot be taken is passed over without ending the beam.
            if (isTakeable(grid[next])) beam.push_back(next);
        }
    }
    beam.push_back(cell);
    return beam;
}

Cells sameKindAs(const Grid& grid, int cell) {
    Cells cells;
    for (int other = 0; other < kCellCount; ++other) {
        const bool stands =
            grid[other].state == PieceState::AtRest || grid[other].state == PieceState::Swapping;
        if (other != cell && stands && grid[other].kind == grid[cell].kind) cells.push_back(other);
    }
    cells.push_back(cell);
    return cells;
}

// Compares only cells next to each other in the list, which works because `beamOf` lists one arm
// after another. For cell 24, 25 and 26 give row 3, and 31 and 38 give column 3.
int crossingOf(const Cells& beam) {
    const auto inRow = std::ranges::adjacent_find(beam, {}, rowOf);
    const auto inColumn = std::ranges::adjacent_find(beam, {}, columnOf);
    if (inRow == beam.end() || inColumn == beam.end()) return kCellCount / 2;
    return cellAt(columnOf(*inColumn), rowOf(*inRow));
}

int movableFrom(const Grid& grid, int cell) {
    const auto matches = [&](Offset offset) {
        const int other = shifted(cell, offset);
        return other != kNoCell && grid[other].kind == grid[cell].kind;
    };
    // The piece itself moves: next to a pair, or between two of its kind.
    for (std::size_t i = 0; i < kDiagonals.size(); ++i) {
        const auto [columns, rows] = kDiagonals[i];
        if (!matches(kDiagonals[i])) continue;
        // With (1, 1) matching, (2, 1) lets a step up complete a row, (1, 2) lets a step right
        // complete a column, and (-1, 1) lets a step up land between two.
        if (matches({columns * 2, rows}) || matches({columns, rows * 2}) ||
            matches(kDiagonals[(i + 1) % kDiagonals.size()])) {
            return cell;
        }
    }
    // The piece is one of a pair, and a third closes the gap in their line.
    for (const Direction direction : {Direction::Right, Direction::Left, Direction::Up, Direction::Down}) {
        const auto [columns, rows] = kSteps[static_cast<int>(direction)];
        // If cells 0, 1 and 3 share a kind, piece 3 can move to 2, so the answer is 3 and not
        // `cell`.
        if (matches({columns, rows}) && matches({columns * 3, rows * 3}))
            return neighbour(cell, direction, 3);
    }
    return kNoCell;
}

int firstMovable(const Grid& grid) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int movable = grid[cell].special == Special::ColourBomb ? cell : movableFrom(grid, cell);
        if (movable != kNoCell) return movable;
    }
    return kNoCell;
}

// `grid` is a copy, so the trial kinds stay here. In cell order only the pairs to the left and
// below can complete a run, so at most two kinds are barred: with 0 on the left and 1 below, a
// `wanted` of 0 ends as 2.
int dealableKind(Grid grid, int cell, int wanted) {
    grid[cell].kind = wanted;
    for (int other = 0; std::ssize(runThrough(grid, cell)) >= kShortestRun; ++other) grid[cell].kind = other;
    return grid[cell].kind;
}

}  // namespace board
