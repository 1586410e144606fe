#pragma once

#include "Model/GameManager.h"
#include "Model/MissionManager.h"
#include "Model/PlayerModel.h"
#include "Model/StoredDate.h"
#include "support/SampleConfig.h"
#include "support/SavedState.h"

/// The rules over the sample configuration, in which all heroes are alike. Store keys are spelt out in these
/// tests, because saved games depend on them.
class ModelTest : public SavedStateTest {
protected:
    ModelTest() {
        for (int number = 1; number <= kHeroCount; ++number) {
            putAsset(engine::format("conf/Heros/hero%d.json", number), sample::kHero);
            putAsset(engine::format("conf/Boss/boss%d.json", number), sample::kBoss);
        }
        putAsset("conf/Levels/level3.json", sample::kLevel);
        putAsset("conf/daily_gift.json", sample::kDailyGifts);
        putAsset("conf/online_gift.json", sample::kOnlineGifts);
        putAsset("conf/achievement.json", sample::kAchievements);
        putAsset("conf/daily_mission.json", sample::kMissions);
        putAsset("conf/dataplay.json", sample::kOpponents);
        game().loadDataGame(&player);
    }

    void restart() {
        reopen();
        player = {};
        game().loadDataGame(&player);
    }

    static GameManager& game() { return *GameManager::Instance(); }
    static MissionManager& goals() { return *MissionManager::getInstance(); }
    static engine::Store& store() { return engine::store(); }

    PlayerModel player;
};
