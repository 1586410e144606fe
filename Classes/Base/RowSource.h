#pragma once

#include "engine/ui/TableView.h"

/// The source of a table whose cells are all of one kind.
template <class Row = engine::TableViewCell>
class RowSource : public engine::TableViewDataSource {
public:
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override {
        if (auto* recycled = static_cast<Row*>(table->dequeueCell())) {
            reUseCell(recycled, index);
            return recycled;
        }
        auto* row = engine::make<Row>();
        createTableViewCell(row, index);
        return row;
    }

protected:
    virtual void createTableViewCell(Row* row, int index) = 0;
    /// Builds the row afresh, so that nothing of the entry it showed before can stay behind.
    virtual void reUseCell(Row* row, int index) {
        row->removeAllChildren();
        createTableViewCell(row, index);
    }
};
