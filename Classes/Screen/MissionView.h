#pragma once

#include <vector>

#include "ParserData/Records.h"
#include "Screen/GoalList.h"

namespace engine {
class MenuItem;
}

/// Today's missions, under a bar with the chests that completing them opens.
class MissionView : public GoalList {
public:
    static MissionView* create(GoalHost* screen);
    explicit MissionView(GoalHost* screen);

    /// Does nothing unless the mission is complete and unclaimed.
    void getGift(MissionType type);
    void rewardBigGift(int chest);

    /// A panel that lists a chest's gold and gems.
    static engine::Node* getDetailReward(const std::vector<Item4Play>& gifts);
    /// A cell for a reward of any kind.
    static engine::Node* getItemReward(const Item4Play& reward);

    int numberOfCellsInTableView(engine::TableView* /*table*/) override {
        return static_cast<int>(today_.size());
    }
    engine::Size cellSizeForTable(engine::TableView* /*table*/) override { return {640, 150}; }

private:
    void createTableViewCell(engine::TableViewCell* cell, int index) override;
    void createProgressReward();
    void updateChest(int chest);
    static State progressOf(MissionType type);
    static State progressOfChest(int chest);

    std::vector<InfoMission> today_;
    std::vector<engine::MenuItem*> chests_;
};
