#pragma once

// The bookkeeping of the kills command: what the player holds, what the game charges, and which holdings
// whole trades can lead to.

#include <array>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "Model/GameManager.h"
#include "Model/GameTypes.h"
#include "Model/StoreKeys.h"
#include "engine/io/Store.h"

namespace kills {

// What the player owns before the first trade: enough that nothing is refused for want of it, and too
// little for any total to reach the end of an int.
inline constexpr int kStartGems = 500'000'000;
inline constexpr int kStartGold = 1'000'000;
/// Above the cap, so that the pool never refills and every point in it was bought.
inline constexpr int kStartMana = 1000;
inline constexpr int kStartCards = 1'000'000;

// The tool keeps its own counts in keys of its own, beside the game's.
inline constexpr char kBankedKey[] = "kills_gold_banked";
inline constexpr char kLentKey[] = "kills_gems_lent";

inline std::string retiredKey(int hero) {
    return "kills_retired_" + std::to_string(hero);
}

/// Heroes of odd number are paid for in gems, the others in gold, so that a save tells what each cost.
inline bool paysInGems(int hero) {
    return hero % 2 == 1;
}

/// Everything a trade changes.
struct Holdings {
    int gems = kStartGems;
    int gold = kStartGold;
    int mana = kStartMana;
    std::array<int, kBattleItemCount> items{};
    std::array<int, kHeroCount> cards{};
    std::array<int, kHeroCount> unlocked{};
    std::array<int, kHeroCount> level{};
    std::array<int, kHeroCount> rank{};
    // The tool's own counts.
    int banked = 0;
    int lent = 0;
    std::array<int, kHeroCount> retired{};

    bool operator==(const Holdings&) const = default;

    /// The first two heroes come free: the second is unlocked by videos, which trade nothing.
    static Holdings atStart() {
        Holdings start;
        start.cards.fill(kStartCards);
        start.unlocked[0] = start.unlocked[1] = 1;
        return start;
    }

    /// Read as the game reads them.
    static Holdings of(const engine::Store& store) {
        Holdings owned;
        owned.gems = store.getInt(keys::kGems);
        owned.gold = store.getInt(keys::kGold);
        owned.mana = store.getInt(keys::kMana);
        for (int item = 0; item < kBattleItemCount; ++item)
            owned.items[item] = store.getInt(keys::item(BattleItem{item}));
        for (int hero = 0; hero < kHeroCount; ++hero) {
            owned.cards[hero] = store.getInt(keys::cards(hero));
            owned.unlocked[hero] = hero == 0 || store.getInt(keys::heroLock(hero), 1) < 1;
            owned.level[hero] = store.getInt(keys::heroLevel(hero));
            owned.rank[hero] = store.getInt(keys::heroRank(hero));
            owned.retired[hero] = store.getInt(retiredKey(hero));
        }
        owned.banked = store.getInt(kBankedKey);
        owned.lent = store.getInt(kLentKey);
        return owned;
    }

    void saveTo(engine::Store& store) const {
        store.setInt(keys::kGems, gems);
        store.setInt(keys::kGold, gold);
        store.setInt(keys::kMana, mana);
        for (int item = 0; item < kBattleItemCount; ++item)
            store.setInt(keys::item(BattleItem{item}), items[item]);
        for (int hero = 0; hero < kHeroCount; ++hero) {
            store.setInt(keys::cards(hero), cards[hero]);
            store.setInt(keys::heroLock(hero), unlocked[hero] ? 0 : 1);
            store.setInt(keys::heroLevel(hero), level[hero]);
            store.setInt(keys::heroRank(hero), rank[hero]);
            store.setInt(retiredKey(hero), retired[hero]);
        }
        store.setInt(kBankedKey, banked);
        store.setInt(kLentKey, lent);
    }

    template <class Self, class Visit>
    static void eachNumber(Self& self, Visit visit) {
        visit(self.gems);
        visit(self.gold);
        visit(self.mana);
        for (auto& number : self.items) visit(number);
        for (auto* list : {&self.cards, &self.unlocked, &self.level, &self.rank, &self.retired}) {
            for (auto& number : *list) visit(number);
        }
        visit(self.banked);
        visit(self.lent);
    }

    std::string text() const {
        std::string line;
        eachNumber(*this, [&](int number) { line += ' ' + std::to_string(number); });
        return line;
    }

    static std::optional<Holdings> parse(std::istream& in) {
        Holdings owned;
        eachNumber(owned, [&](int& number) { in >> number; });
        return in ? std::optional(owned) : std::nullopt;
    }
};

/// The prices of one hero's steps, each at the place of the level or rank that it reaches.
struct HeroPrices {
    int unlockGold = 0;
    int unlockGem = 0;
    std::vector<int> levelGold{0};
    std::vector<int> levelGem{0};
    std::vector<Card> rankCards{{}};

    int unlockPrice(int hero) const { return paysInGems(hero) ? unlockGem : unlockGold; }
    int levelPrice(int hero, int level) const { return (paysInGems(hero) ? levelGem : levelGold)[level]; }
    int lastLevel() const { return static_cast<int>(levelGold.size()) - 1; }
    int lastRank() const { return static_cast<int>(rankCards.size()) - 1; }
};

using Prices = std::array<HeroPrices, kHeroCount>;

/// The running game's prices.
Prices pricesOfGame();
/// The prices as a line of numbers, and back; nothing for a line that does not hold them all.
std::string textOf(const Prices& prices);
std::optional<Prices> parsePrices(const std::string& line);

/// Every state that one whole trade leads to from `from`.
std::vector<Holdings> oneTradeOn(const Holdings& from, const Prices& prices);
/// What the tool makes of the holdings before a run.
Holdings restocked(Holdings owned, const Prices& prices);
bool isAmong(const Holdings& owned, const std::vector<Holdings>& states);
/// Empty when `now` is what the starting holdings become through whole trades at their fixed prices, and
/// otherwise what does not add up.
std::string whatDoesNotAddUp(const Holdings& now, const Prices& prices);

}  // namespace kills
