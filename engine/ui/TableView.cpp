/*
 * Keeps cells only for the part of a long list that is in view. A layout asks the source for count
 * and size, records where the cells start, sizes the content and places it. Each scroll then works
 * out the range of indices in view, recycles the cells outside it and asks for the missing ones.
 * Index arithmetic counts from the first cell, and `applyFillOrder` converts between that and the
 * content's own space.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

namespace engine {
namespace {

// A cell that only touches the view's edge is not in view.
constexpr float kEdge = 0.01F;

}  // namespace

TableViewCell::TableViewCell() {
    setAnchor(anchor::kCentre);
    setPlacedByAnchor(false);
}

TableView::TableView(TableViewDataSource* source, Size viewSize, Node* container)
    : ScrollView(viewSize, container), source_(source) {
    ScrollView::setDirection(Direction::Vertical);
    // Virtual calls made during construction stay in this class, so a derived table's layout steps
    // first count at a later layout, at the latest in `onEnter`.
    restart();
}

// Hides the base method, which is not virtual: called through a `ScrollView`, it would set only
// the scrolling half.
void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setDirection(Direction direction) {
    if (direction == this->direction()) return;
    ScrollView::setDirection(direction);
    restart();
}

void TableView::setFillOrder(FillOrder order) {
    if (std::exchange(fillOrder_, order) != order) restart();
}

void TableView::onEnter() {
    ScrollView::onEnter();
    // The flag stays set, so entering the scene again keeps the cells and the position.
    if (!showsCells_) reloadData();
}

// Layout.

int TableView::indexFromOffset(Vec2 offset) {
    // The cell is the one before the first start beyond the offset. With starts 0, 50, 100, 150,
    // offset 50 gives 1, -1 gives -1 and 160 gives 3, one past the last cell.
    const auto after = std::ranges::upper_bound(cellStarts_, horizontal() ? offset.x : offset.y);
    return static_cast<int>(after - cellStarts_.begin()) - 1;
}

Vec2 TableView::offsetFromIndex(int index) {
    return horizontal() ? Vec2{cellStarts_[index], 0} : Vec2{0, cellStarts_[index]};
}

void TableView::updateContentSize() {
    const Size view = visibleSize();
    const auto count = static_cast<float>(cellCount_);
    setContentSize(horizontal() ? Size{count * cellSize_.width, view.height}
                                : Size{view.width, count * cellSize_.height});
}

void TableView::updateCellPositions() {
    const float length = horizontal() ? cellSize_.width : cellSize_.height;
    cellStarts_.clear();
    for (int i = 0; i <= cellCount_; ++i) cellStarts_.push_back(static_cast<float>(i) * length);
}

Size TableView::visibleSize() const {
    return {width() / container()->scale().x, height() / container()->scale().y};
}

Vec2 TableView::applyFillOrder(Vec2 point) const {
    // The flip is its own inverse: in content 150 high, 100 becomes 50 and 50 becomes 100.
    return topDown() ? Vec2{point.x, contentSize().height - point.y} : point;
}

void TableView::restart() {
    layOut({});
}

void TableView::reloadData() {
    showsCells_ = true;
    // Keeps the distance from the start, not the offset: at -60 with a start of -100 the distance
    // is 40, so a new start of -200 leads to -160.
    layOut(contentOffset() - startOffset_);
}

void TableView::layOut(Vec2 scrolled) {
    while (!cells_.empty()) recycle(cells_.begin()->first);
    cellCount_ = std::max(source_->numberOfCellsInTableView(this), 0);
    cellSize_ = source_->cellSizeForTable(this);
    updateCellPositions();
    updateContentSize();
    startOffset_ = startOffset();
    moveContent(clamped(startOffset_ + scrolled));
    showCellsInView();
}

// Cells.

void TableView::onScrolled() {
    showCellsInView();
}

void TableView::showCellsInView() {
    if (!showsCells_) return;
    const Affine toContent = container()->toParent().inverse();
    const Rect seen = toContent.bounds(Rect(size())).intersection(Rect(contentSize()));
    // This empty range stands when nothing is seen; the loops below then recycle every cell and
    // show none.
    int first = 0;
    int last = -1;
    if (!seen.empty()) {
        const Vec2 a = applyFillOrder({seen.x + kEdge, seen.y + kEdge});
        const Vec2 b = applyFillOrder({seen.maxX() - kEdge, seen.maxY() - kEdge});
        // Flipping swaps top and bottom, hence the minimum and maximum. In content 300 high with
        // cells of 50, seeing 100 to 300 gives 0.01 and 199.99, so cells 0 to 3.
        first = std::max(indexFromOffset({a.x, std::min(a.y, b.y)}), 0);
        last = indexFromOffset({b.x, std::max(a.y, b.y)});
    }
    while (!cells_.empty() && cells_.begin()->first < first) recycle(cells_.begin()->first);
    while (!cells_.empty() && cells_.rbegin()->first > last) recycle(cells_.rbegin()->first);
    for (int index = first; index <= last && index < cellCount_; ++index) {
        if (!cells_.contains(index)) show(index);
    }
}

void TableView::show(int index) {
    TableViewCell* cell = source_->tableCellAtIndex(this, index);
    // The index stays out of the map, so the next pass asks for it again.
    if (!cell) return;
    const Vec2 corner = applyFillOrder(offsetFromIndex(index));
    cell->index_ = index;
    cell->setSize(cellSize_);
    cells_[index] = cell;
    // Counted from the top, the corner is the cell's upper left, but cells are placed by their
    // lower left.
    add(cell, topDown() ? corner - Vec2{0, cellSize_.height} : corner);
}

void TableView::recycle(int index) {
    TableViewCell* cell = cellAtIndex(index);
    cells_.erase(index);
    // Comes before the index is reset, so the delegate can still read which cell loses its
    // highlight.
    if (cell == highlighted_) onPressEnded(false);
    cell->index_ = TableViewCell::kNoIndex;
    // Held by the pool before it leaves its parent, as the map's reference is already gone.
    freeCells_.emplace_back(cell);
    cell->removeFromParent();
}

void TableView::updateCellAtIndex(int index) {
    if (!cells_.contains(index)) return;
    recycle(index);
    show(index);
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = cells_.find(index);
    return found != cells_.end() ? found->second.get() : nullptr;
}

TableViewCell* TableView::dequeueCell() {
    if (freeCells_.empty()) return nullptr;
    TableViewCell* cell = freeCells_.front();
    freeCells_.erase(freeCells_.begin());
    return cell;
}

// Touches.

void TableView::onPressed(Vec2 world) {
    onPressEnded(false);
    const Vec2 point = container()->toLocal(world);
    if (!Rect(contentSize()).contains(point)) return;
    highlighted_ = cellAtIndex(indexFromOffset(applyFillOrder(point)));
    if (highlighted_ && tableDelegate_) tableDelegate_->tableCellHighlight(this, highlighted_);
}

void TableView::onPressEnded(bool tapped) {
    // Cleared before the delegate is called, so a reload from inside the callback does not end the
    // same press twice.
    TableViewCell* cell = std::exchange(highlighted_, nullptr);
    if (!cell || !tableDelegate_) return;
    tableDelegate_->tableCellUnhighlight(this, cell);
    // The unhighlight callback may have recycled the cell or taken the table out of the scene;
    // then the tap no longer counts.
    if (tapped && running() && cell->index() != TableViewCell::kNoIndex)
        tableDelegate_->tableCellTouched(this, cell);
}

}  // namespace engine
