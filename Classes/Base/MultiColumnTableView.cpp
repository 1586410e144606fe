/*
 * Lays the cells of a table out as a grid. The sums are written for a vertical table, and
 * `upright` swaps the axes on the way in and out for a horizontal one. `columns_` is either fixed
 * by `setColCount` or worked out in `updateContentSize`; it must be at least 1, because the other
 * methods divide by it.
 */
#include "Base/MultiColumnTableView.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kEndRoom = 30;

/// How many whole `length`s there are in `distance`.
int wholeTimes(double distance, double length) {
    return length > 0 ? static_cast<int>(distance / length) : 0;
}

}  // namespace

MultiColumnTableView* MultiColumnTableView::create(TableViewDataSource* source, Size viewSize,
                                                   Node* container) {
    return make<MultiColumnTableView>(source, viewSize, container);
}

MultiColumnTableView::MultiColumnTableView(TableViewDataSource* source, Size viewSize, Node* container)
    : TableView(source, viewSize, container) {
    // Virtual calls made in the base constructor cannot reach the overrides here, so the table is
    // restarted once they can.
    restart();
}

void MultiColumnTableView::setColCount(unsigned count) {
    automaticColumns_ = count == 0;
    if (!automaticColumns_) columns_ = static_cast<int>(count);
    restart();
}

Vec2 MultiColumnTableView::upright(Vec2 measure) const {
    return horizontal() ? Vec2{measure.y, measure.x} : measure;
}

Vec2 MultiColumnTableView::uprightCell() const {
    return upright({cellSize().width, cellSize().height});
}

float MultiColumnTableView::laneWidth() const {
    return upright({contentSize().width, contentSize().height}).x / static_cast<float>(columns_);
}

Size MultiColumnTableView::gridSize() const {
    const Vec2 cell = uprightCell();
    // Rounds up, so a part-filled row counts: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rows = (cellCount() + columns_ - 1) / columns_;
    const Vec2 grid = upright({cell.x * static_cast<float>(columns_), cell.y * static_cast<float>(rows)});
    return {std::max(grid.x, visibleSize().width), grid.y};
}

void MultiColumnTableView::updateContentSize() {
    if (automaticColumns_ && direction() != Direction::Both)
        columns_ = std::max(wholeTimes(horizontal() ? height() : visibleSize().width, uprightCell().x), 1);
    setContentSize(gridSize());
}

Vec2 MultiColumnTableView::minContainerOffset() {
    // Computed afresh from the grid, not added to the current size, so repeated calls do not pile
    // up the extra room.
    if (!horizontal()) setContentSize({gridSize().width, gridSize().height + kEndRoom});
    return TableView::minContainerOffset();
}

Vec2 MultiColumnTableView::offsetFromIndex(int index) {
    const Vec2 cell = uprightCell();
    const Vec2 slot{index % columns_, index / columns_};
    // With 3 columns of cells 100 wide in a view of 360, lanes are 120 wide. Index 4 is slot (1,
    // 1), so its x is 120 + 10 = 130 and its y is one cell height.
    return upright({slot.x * laneWidth() + (laneWidth() - cell.x) / 2, slot.y * cell.y});
}

int MultiColumnTableView::indexFromOffset(Vec2 offset) {
    const Vec2 cell = uprightCell();
    const Vec2 point = upright(offset);
    const int column = wholeTimes(point.x - (laneWidth() - cell.x) / 2, laneWidth());
    // Without the cap, a point beyond the last lane would yield a cell of the next row.
    return wholeTimes(point.y, cell.y) * columns_ + std::min(column, columns_ - 1);
}
