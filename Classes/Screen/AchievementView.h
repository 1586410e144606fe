#pragma once

#include "Model/GameTypes.h"
#include "Screen/GoalList.h"

/// The list of achievements. It reads `MissionManager` afresh for every row it shows.
class AchievementView : public GoalList {
public:
    static AchievementView* create(GoalHost* screen);
    explicit AchievementView(GoalHost* screen) : GoalList(screen) {}

    /// Does nothing unless the achievement is complete and unclaimed.
    void getGift(AchievementType type);

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* /*table*/) override { return {640, 195}; }

private:
    void createTableViewCell(engine::TableViewCell* cell, int index) override;
    static State progressOf(AchievementType type);
};
