/*
 * Turns a finished battle into stored progress and a BattleResult for display. settleBattle picks
 * the steps by how the battle ended; map and versus wins share payRewards and plusinfo. Everything
 * is written through the GameManager and MissionManager singletons, and nothing here remembers a
 * settled battle, so settling it twice would pay twice.
 */
#include "Model/BattleSettlement.h"

#include "Model/Counters.h"
#include "Model/GameManager.h"
#include "Model/MissionManager.h"

namespace {

GameManager& game() {
    return *GameManager::Instance();
}

/// Pays the row in order and remembers its gold.
void payRewards(BattleResult& result, const FinishedBattle& battle, std::vector<Item4Play> rewards) {
    rewards.push_back({.name = {}, .kind = RewardKind::Experience, .amount = battle.experience});
    // Taken before any grant, so that the comparison after the loop sees the experience's effect.
    const int levelBefore = game().getLevelPlayer();
    for (const Item4Play& reward : rewards) {
        // A skipped entry is not paid but stays in result.rewards.
        if (!isCreditable(reward)) continue;
        game().grant(reward);
        if (reward.kind == RewardKind::Gold) result.goldEarned = reward.amount;
    }
    // Stores the level reached, not the number gained: going from 3 to 5 gives 5.
    if (const int level = game().getLevelPlayer(); level != levelBefore) result.levelUp = level;
    result.rewards = std::move(rewards);
}

/// What completing a battle adds: the next level for a map win, the stake and as much again for a versus win.
void plusinfo(BattleResult& result, const FinishedBattle& battle, bool versus) {
    if (versus) {
        // The stake was taken when the match began.
        result.versusPayout = saturate(kVersusPayout * game().versus.stake);
        // With a stake of 100 the payout is 200, a net gain of 100.
        game().addGold(result.versusPayout);
    } else {
        game().unlockMapLevel(battle.level);
    }
}

void settleMapWin(BattleResult& result, const FinishedBattle& battle) {
    const LevelMap& map = *game().getLevelMap(battle.level);
    // Before the stars are stored, which is what ends a level's first-win rewards.
    const std::vector<Item4Play> rewards = rewardsOfNextWin(battle.level);
    result.score = scoreLevel(map, battle.collected, battle.seconds);
    result.stars = result.score.stars();
    game().setStarMaplevel(battle.level, result.stars);
    payRewards(result, battle, rewards);
    plusinfo(result, battle, false);

    const int drops = static_cast<int>(battle.collected.size());
    MissionManager* goals = MissionManager::getInstance();
    goals->addInfoMission(MissionType::BattlesWon, 1);
    goals->addInfoMission(MissionType::DropsCollected, drops);
    goals->addInfoAchievement(AchievementType::DropsCollected, drops);
    goals->addInfoAchievement(AchievementType::LevelsPassedHigh, 1);
    game().addTimesToShowRate();
}

}  // namespace

BattleResult settleBattle(const FinishedBattle& battle) {
    BattleResult result;
    switch (battle.end) {
        case BattleEnd::MapWin:
            settleMapWin(result, battle);
            break;
        case BattleEnd::MapLoss:
            MissionManager::getInstance()->addInfoAchievement(AchievementType::BattlesLost, 1);
            // The empty row still receives the experience entry, so a loss pays experience alone.
            payRewards(result, battle, {});
            break;
        case BattleEnd::Tutorial:
            result.stars = kMaxStars;
            break;
        case BattleEnd::VersusWin:
            result.stars = kMaxStars;
            // The row holds no gold, so goldEarned stays 0 and payGoldBonus would not double the
            // payout.
            payRewards(result, battle, {});
            plusinfo(result, battle, true);
            MissionManager::getInstance()->addInfoMission(MissionType::VersusWon, 1);
            game().addTimesToShowRate();
            break;
        case BattleEnd::VersusLoss:
            // The stake is not given back.
            payRewards(result, battle, {});
            break;
    }
    return result;
}

// Keeps no record of having paid; call it at most once for a result.
void payGoldBonus(const BattleResult& result) {
    game().addGold(result.goldEarned);
}
