#pragma once

#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class TableView;

/// One entry of a table, placed by its lower-left corner and scaled about its centre.
class TableViewCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    TableViewCell();

    /// `kNoIndex` while the cell is not in a table.
    int index() const { return index_; }
    /// For an owner whose cells are of several kinds.
    int type() const { return type_; }
    void setType(int type) { type_ = type; }

private:
    friend class TableView;

    int index_ = kNoIndex;
    int type_ = 0;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size cellSizeForTable(TableView* table) = 0;
    /// A cell from `TableView::dequeueCell`, or a new one, filled for `index`.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellHighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    virtual void tableCellUnhighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    /// A tap, after the highlight has been taken off.
    virtual void tableCellTouched(TableView* /*table*/, TableViewCell* /*cell*/) {}
};

/// A list that holds only the cells in view. Those that leave are removed with clean-up and kept for reuse.
/// It starts vertical and filled from the top, and asks for its first cells when it enters the scene or is
/// reloaded, so its owner can finish setting it up first.
class TableView : public ScrollView {
public:
    /// Of a vertical table; a horizontal one always fills from the left.
    enum class FillOrder { TopDown, BottomUp };

    /// The source is not owned, and must already know how many cells there are and how large.
    TableView(TableViewDataSource* source, Size viewSize, Node* container = nullptr);

    void setDelegate(TableViewDelegate* delegate);
    void setDirection(Direction direction) override;
    void setFillOrder(FillOrder order);

    /// Asks for everything again. The view stays as far from the first cell as it was, if it can.
    void reloadData();
    /// Asks for one cell again, if it is in view.
    void updateCellAtIndex(int index);
    /// Null unless that cell is in view.
    TableViewCell* cellAtIndex(int index) const;
    /// A cell that has left the view, or null.
    TableViewCell* dequeueCell();

protected:
    // The layout steps. With `minContainerOffset`, a derived table may replace them. Their offsets count
    // from the first cell's corner, as if the table were filled from the bottom.

    /// May lie outside the cells.
    virtual int indexFromOffset(Vec2 offset);
    virtual Vec2 offsetFromIndex(int index);
    virtual void updateContentSize();
    virtual void updateCellPositions();

    /// Measures the table again and shows its first cell.
    void restart();
    bool horizontal() const { return direction() == Direction::Horizontal; }
    /// As the source last gave them.
    int cellCount() const { return cellCount_; }
    Size cellSize() const { return cellSize_; }
    /// The view's size in the content's units.
    Size visibleSize() const;

    void onEnter() override;
    void onScrolled() override;
    void onPressed(Vec2 world) override;
    void onPressEnded(bool tapped) override;

private:
    bool topDown() const { return fillOrder_ == FillOrder::TopDown && !horizontal(); }
    Vec2 startOffset() { return clamped(topDown() ? Vec2{0, minContainerOffset().y} : Vec2{}); }
    /// Between the content's space and that of the layout steps, either way.
    Vec2 applyFillOrder(Vec2 point) const;

    void layOut(Vec2 scrolled);
    void showCellsInView();
    void show(int index);
    void recycle(int index);

    TableViewDataSource* source_;
    TableViewDelegate* tableDelegate_ = nullptr;
    FillOrder fillOrder_ = FillOrder::TopDown;
    int cellCount_ = 0;
    Size cellSize_;
    std::vector<float> cellStarts_;  // along the direction, and the end of the last
    Vec2 startOffset_;

    bool showsCells_ = false;
    std::map<int, Ref<TableViewCell>> cells_;
    std::vector<Ref<TableViewCell>> freeCells_;
    Ref<TableViewCell> highlighted_;
};

}  // namespace engine
