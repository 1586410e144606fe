#pragma once

#include "engine/ui/TableView.h"

/// The source of a table whose cells are all of one kind.
class RowSource : public engine::TableViewDataSource {
public:
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override {
        if (engine::TableViewCell* cell = table->dequeueCell()) {
            reUseCell(cell, index);
            return cell;
        }
        auto* cell = engine::make<engine::TableViewCell>();
        createTableViewCell(cell, index);
        return cell;
    }

protected:
    virtual void createTableViewCell(engine::TableViewCell* cell, int index) = 0;
    /// Builds the row afresh, so that nothing of the entry it showed before can stay behind.
    virtual void reUseCell(engine::TableViewCell* cell, int index) {
        cell->removeAllChildren();
        createTableViewCell(cell, index);
    }
};
