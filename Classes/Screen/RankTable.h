#pragma once

#include <vector>

#include "Base/RowSource.h"
#include "ParserData/Records.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

/// One page of the rankings: a leaderboard's rows above the player's own rank, or a notice while it has none.
class RankTable : public engine::Layer, public RowSource<> {
public:
    static RankTable* create(Ranking tab);

    /// Shows what is now known of that leaderboard, from its top.
    void resetData(Ranking tab);

    int numberOfCellsInTableView(engine::TableView* /*table*/) override {
        return static_cast<int>(rows().size());
    }
    engine::Size cellSizeForTable(engine::TableView* /*table*/) override { return {680, 120}; }

private:
    const std::vector<InfoRank>& rows() const;
    void createTable();
    void createPlayerData();
    void updatePlayerData();
    void showNoti();
    void hideNoti();

    void createTableViewCell(engine::TableViewCell* cell, int index) override;
    void addScore(engine::Node* cell, const InfoRank& row) const;

    Ranking tab_ = Ranking::Rich;
    engine::Label* ownRank_ = nullptr;
};
