#pragma once

#include "engine/ui/TableView.h"

/// A table whose cells form a grid, each centred in its column. A horizontal one stacks its lanes upward.
class MultiColumnTableView : public engine::TableView {
public:
    static MultiColumnTableView* create(engine::TableViewDataSource* source, engine::Size viewSize,
                                        engine::Node* container = nullptr);

    MultiColumnTableView(engine::TableViewDataSource* source, engine::Size viewSize, engine::Node* container);

    /// 0, as at first, for as many as fit.
    void setColCount(unsigned count);
    int colCount() const { return columns_; }
    void setRefresh(int /*refresh*/) {}

    /// Also leaves a little room after the last row.
    engine::Vec2 minContainerOffset() override;

protected:
    int indexFromOffset(engine::Vec2 offset) override;
    engine::Vec2 offsetFromIndex(int index) override;
    void updateContentSize() override;
    void updateCellPositions() override {}

private:
    /// Turns a horizontal table's measures into a vertical one's and back: x across the lanes, y along them.
    engine::Vec2 upright(engine::Vec2 measure) const;
    engine::Vec2 uprightCell() const;
    float laneWidth() const;
    engine::Size gridSize() const;

    int columns_ = 1;
    bool automaticColumns_ = true;
};
