/*
 * Turns the outcome of a won battle into a star score, and selects and checks the rewards that
 * belong to a level. Scoring is a pure calculation on its arguments, while choosing the reward
 * list asks the game how far the player has come.
 */
#include "Model/LevelRules.h"

#include "Model/GameManager.h"

bool isSameThing(const Item4Play& a, const Item4Play& b) {
    // Relies on gold and gems standing before `Item` in the enum.
    return a.kind == b.kind && (a.kind < RewardKind::Item || a.id == b.id);
}

// For rewards only: in a list of targets the numbers of `Card` and `Experience` mean pieces and
// time.
bool isCreditable(const Item4Play& reward) {
    if (reward.amount <= 0) return false;
    switch (reward.kind) {
        case RewardKind::Gold:
        case RewardKind::Gem:
        case RewardKind::Experience:
            return true;
        case RewardKind::Item:
            return isValid(BattleItem{reward.id});
        case RewardKind::Card:
            return isHeroIndex(reward.id);
        default:
            return false;
    }
}

LevelScore scoreLevel(const LevelMap& level, const std::vector<Item4Play>& collected, int seconds) {
    LevelScore score;
    score.inTime = seconds <= level.starTime;
    for (const Item4Play& target : level.starTargets) {
        Item4Play& result = score.results.emplace_back(target);
        result.amount = 0;
        for (const Item4Play& entry : collected) {
            // The last matching entry above 0 counts; amounts are not added up.
            if (isSameThing(entry, target) && entry.amount > 0) result.amount = entry.amount;
        }
        // One missed target is enough to lose the star. A level without targets leaves it granted.
        if (result.amount == 0 || result.amount < target.amount) score.targetsMet = false;
    }
    return score;
}

const std::vector<Item4Play>& rewardsOfNextWin(int level) {
    GameManager* game = GameManager::Instance();
    const LevelMap* map = game->getLevelMap(level);
    // The last level stays the newest even after it is won, so its stars must show whether this is
    // the first win.
    const bool firstWin = level == game->getMaplevelUnlock() && game->getStarMaplevel(level) < 1;
    return firstWin ? map->firstRewards : map->replayRewards;
}
