#include "Model/SaveCheck.h"

#include <climits>
#include <vector>

#include "Model/GameTypes.h"
#include "Model/StoreKeys.h"
#include "engine/core/Log.h"

namespace {

/// A key that holds a whole number between two bounds, both included.
struct Bounded {
    std::string key;
    int least;
    int most = INT_MAX;
};

/// The numbers that the game writes only within bounds. Each writer keeps to them: balances are spent only
/// as far as 0, steps and indexes are brought into their lists, and what a server reports is raised to 0.
std::vector<Bounded> boundedKeys() {
    constexpr int kLastHero = kHeroCount - 1;
    constexpr int kLastStep = kGiftStepCount - 1;
    constexpr int kOnlineGiftWait = 300;
    std::vector<Bounded> bounded{
        {keys::kGold, 0},
        {keys::kGems, 0},
        {keys::kWins, 0},
        {keys::kLosses, 0},
        {keys::kExperience, 0},
        {keys::kPlayerLevel, 0},
        {keys::kMana, 0},
        {keys::kVideosToUnlockHero, 0},
        {keys::kCurrentHero, 0, kLastHero},
        {keys::kUnlockedLevel, 0, kLevelCount - 1},
        {keys::kDailyGiftStep, 0, kLastStep},
        {keys::kOnlineGiftStep, 0, kLastStep},
        {keys::kOnlineGiftSeconds, 0, kOnlineGiftWait},
    };
    for (int item = 0; item < kBattleItemCount; ++item) bounded.push_back({keys::item(BattleItem{item}), 0});
    for (int hero = 0; hero < kHeroCount; ++hero) {
        bounded.push_back({keys::cards(hero), 0});
        bounded.push_back({keys::heroLevel(hero), 0});
        bounded.push_back({keys::heroRank(hero), 0});
        bounded.push_back({keys::heroLock(hero), 0, 1});
    }
    for (int level = 0; level < kLevelCount; ++level)
        bounded.push_back({keys::levelStars(level), 0, kMaxStars});
    return bounded;
}

}  // namespace

std::string findSaveFault(const engine::Store::Values& values) {
    static const std::vector<Bounded> bounded = boundedKeys();
    for (const Bounded& rule : bounded) {
        const auto found = values.find(rule.key);
        if (found == values.end()) continue;
        const auto* number = std::get_if<std::int64_t>(&found->second);
        if (!number) return rule.key + " holds no whole number";
        if (*number < rule.least || *number > rule.most) {
            return engine::format("%s holds %lld, outside %d to %d", rule.key.c_str(),
                                  static_cast<long long>(*number), rule.least, rule.most);
        }
    }
    return {};
}
