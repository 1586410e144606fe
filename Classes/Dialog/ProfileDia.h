#pragma once

#include "Dialog/SlidingDialog.h"
#include "engine/ui/TableView.h"

/// The player's versus record, battle items and hero cards, as they are when it opens.
class ProfileDia : public SlidingDialog, public engine::TableViewDataSource {
public:
    static ProfileDia* create();

    int numberOfCellsInTableView(engine::TableView* grid) override;
    engine::Size cellSizeForTable(engine::TableView* grid) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* grid, int index) override;

private:
    void init();
};
