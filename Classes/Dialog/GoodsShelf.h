#pragma once

#include "Model/ShopGoods.h"
#include "engine/ui/TableView.h"

/// Fills a grid of three columns with shop cells and hears the taps on them.
class GoodsShelf : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    struct Look {
        float cellHeight = 320;
        float pictureY = 185;
        float videoTextScale = 0.85F;
        bool draggable = false;
    };

    /// From a cell's corner to where the burst of a trade starts.
    static constexpr engine::Vec2 kBurstStart{117, 190};

    GoodsShelf(GoodsList goods, Look look) : goods_(goods), look_(look) {}

    /// The shelf must last for as long as the grid is in the scene.
    engine::TableView* createGrid(float height);
    const Goods& videoBonus() const { return goods_.back(); }
    /// The cell's lower-left corner in the space of the grid's parent.
    static engine::Vec2 cornerOf(const engine::TableView* grid, const engine::TableViewCell* cell);

    int numberOfCellsInTableView(engine::TableView* grid) override;
    engine::Size cellSizeForTable(engine::TableView* grid) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* grid, int index) override;
    void tableCellHighlight(engine::TableView* grid, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* grid, engine::TableViewCell* cell) override;
    void tableCellTouched(engine::TableView* grid, engine::TableViewCell* cell) override;

protected:
    virtual void onVideoChosen() = 0;
    virtual void onTradeChosen(const Goods& /*goods*/, engine::Vec2 /*corner*/) {}

private:
    GoodsList goods_;
    Look look_;
};

void showNotEnoughGems();
