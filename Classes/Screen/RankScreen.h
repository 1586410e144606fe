#pragma once

#include <array>
#include <string>

#include "Base/RowSource.h"
#include "Screen/HeaderScreen.h"

/// The four leaderboards of the HTTP service, a page to a tab. It shows what was last received, and asks for
/// all four again each time it opens.
class RankScreen : public BannerScreen, public RowSource<> {
public:
    static RankScreen* create() { return engine::make<RankScreen>(); }

    void onCreateLayer(BaseLayer* layer) override;

    int numberOfCellsInTableView(engine::TableView* /*table*/) override { return kRankingCount; }
    engine::Size cellSizeForTable(engine::TableView* table) override;

    void selectTab(Ranking tab);
    void exitGame() { finish(); }

private:
    void createTable(engine::Node* panel);
    void createTabRank(engine::Node* panel);
    void createTableViewCell(engine::TableViewCell* cell, int index) override;
    void reUseCell(engine::TableViewCell* cell, int index) override;

    void checkData();
    void loadData(const std::string& url, Ranking tab);
    void onRankDataLoaded(const char* reply, Ranking tab);

    // The layer owns these.
    engine::TableView* pages_ = nullptr;
    std::array<engine::MenuItem*, kRankingCount> tabs_{};

    Ranking tab_ = Ranking::Rich;
};
