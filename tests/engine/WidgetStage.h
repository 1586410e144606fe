#pragma once

#include <string>
#include <vector>

#include "engine/Stage.h"
#include "engine/ui/TableView.h"

namespace engine {

/// A stage with a font and a finger that can be held down.
class WidgetStage : public Stage {
protected:
    static constexpr const char* kFont = CORVATIDE_TEST_FONT;

    void press(Vec2 point) { director().input().touchBegan(finger_ = point); }
    void slide(Vec2 point) { director().input().touchMoved(finger_ = point); }
    void lift() { director().input().touchEnded(finger_); }

    /// Lets go at rest.
    void drag(Vec2 from, Vec2 to) {
        press(from);
        slide(to);
        step(10);
        lift();
    }
    /// Lets go after five frames at `perFrame`.
    void fling(Vec2 from, Vec2 perFrame) {
        press(from);
        for (int frame = 0; frame < 5; ++frame) {
            slide(finger_ + perFrame);
            step();
        }
        lift();
    }

private:
    Vec2 finger_;
};

/// Empty cells, and a record of what happens to them.
struct RecordingTableOwner : TableViewDataSource, TableViewDelegate {
    int count = 0;
    Size cellSize;
    int made = 0;
    std::vector<int> filled;
    std::vector<int> touched;
    TableViewCell* lit = nullptr;

    RecordingTableOwner(int cells, Size size) : count(cells), cellSize(size) {}

    int numberOfCellsInTableView(TableView*) override { return count; }
    Size cellSizeForTable(TableView*) override { return cellSize; }
    TableViewCell* tableCellAtIndex(TableView* table, int index) override {
        filled.push_back(index);
        if (TableViewCell* cell = table->dequeueCell()) return cell;
        ++made;
        return make<TableViewCell>();
    }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { lit = cell; }
    void tableCellUnhighlight(TableView*, TableViewCell*) override { lit = nullptr; }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->index()); }
};

}  // namespace engine
