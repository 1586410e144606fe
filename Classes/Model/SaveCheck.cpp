#include "Model/SaveCheck.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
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

/// The whole number that a value stands for, to be brought within bounds: a real number rounds to the
/// nearest, text counts when it spells a whole number and nothing else.
struct AsWhole {
    std::optional<std::int64_t> operator()(std::int64_t number) const { return number; }
    std::optional<std::int64_t> operator()(double number) const {
        if (std::isnan(number)) return std::nullopt;
        return static_cast<std::int64_t>(std::clamp(std::round(number), -0x1p62, 0x1p62));
    }
    std::optional<std::int64_t> operator()(const std::string& text) const {
        std::int64_t number = 0;
        const char* end = text.data() + text.size();
        const auto [stop, fault] = std::from_chars(text.data(), end, number);
        if (fault != std::errc() || stop != end) return std::nullopt;
        return number;
    }
};
constexpr AsWhole asWhole;

std::string shown(const engine::Store::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    if (const auto* real = std::get_if<double>(&value)) return engine::format("%g", *real);
    // Text from the file, shown as data and cut short.
    const std::string& text = std::get<std::string>(value);
    return '"' + text.substr(0, 32) + (text.size() > 32 ? "...\"" : "\"");
}

}  // namespace

std::vector<std::string> mendSave(engine::Store::Values& values) {
    static const std::vector<Bounded> bounded = boundedKeys();
    std::vector<std::string> mended;
    for (const Bounded& rule : bounded) {
        const auto found = values.find(rule.key);
        if (found == values.end()) continue;
        const std::optional<std::int64_t> number = std::visit(asWhole, found->second);
        const std::int64_t nearest =
            std::clamp<std::int64_t>(number.value_or(rule.least), rule.least, rule.most);
        if (std::holds_alternative<std::int64_t>(found->second) && number == nearest) continue;
        mended.push_back(engine::format("%s held %s, outside %d to %d, and holds %lld now", rule.key.c_str(),
                                        shown(found->second).c_str(), rule.least, rule.most,
                                        static_cast<long long>(nearest)));
        found->second = nearest;
    }
    return mended;
}
