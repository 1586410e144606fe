#pragma once

#include <optional>
#include <vector>

#include "Model/LevelRules.h"
#include "ParserData/Records.h"

/// How a battle ended, as the result popup tells it.
enum class BattleEnd { MapWin, MapLoss, Tutorial, VersusWin, VersusLoss };

struct FinishedBattle {
    BattleEnd end = BattleEnd::MapLoss;
    /// The map level; unused by the other ends.
    int level = 0;
    /// What the board gave up, one entry to a thing.
    std::vector<Item4Play> collected;
    int seconds = 0;
    int experience = 0;
};

/// What settling a battle stored.
struct BattleResult {
    /// 0 for a loss.
    int stars = 0;
    /// Of a map win only.
    LevelScore score;
    /// The reward row in the order shown, the experience last. Only its creditable entries were paid.
    std::vector<Item4Play> rewards;
    /// The gold entry of the row, which a bonus may pay a second time; 0 when there is none.
    int goldEarned = 0;
    /// Twice the stake, for a versus win.
    int versusPayout = 0;
    /// The player level that the experience reached, counted from 0, when it gained one.
    std::optional<int> levelUp;
};

/// Decides and stores everything a finished battle earns, in this order: the stars, the rewards and the
/// experience, the unlock of the next level or the versus payout, then the mission and achievement counts and
/// the rating prompt's count. The tutorial earns nothing.
BattleResult settleBattle(const FinishedBattle& battle);

/// Pays the win's gold a second time.
void payGoldBonus(const BattleResult& result);
