#include "Ledger.h"

#include <cinttypes>
#include <numeric>
#include <span>
#include <sstream>

#include "Model/ShopGoods.h"
#include "engine/core/Log.h"

namespace kills {
namespace {

// The game trades thousands of times a second, so between two runs the tool banks gold, lends gems and
// takes heroes at their last level and rank back to the first, and keeps count of each in keys of its own.
constexpr int kMostGold = 1'200'000'000;
constexpr int kGoldBanked = 1'000'000'000;
constexpr int kFewestGems = 200'000'000;
constexpr int kGemsLent = 300'000'000;

}  // namespace

Prices pricesOfGame() {
    GameManager& manager = *GameManager::Instance();
    Prices prices;
    for (int hero = 0; hero < kHeroCount; ++hero) {
        HeroPrices& own = prices[hero];
        const Hero& record = *manager.getHero(hero);
        own.unlockGold = record.unlockGold;
        own.unlockGem = record.unlockGem;
        for (int level = 1; level <= record.lastLevel(); ++level) {
            own.levelGold.push_back(record.levelStep(level).goldUp);
            own.levelGem.push_back(record.levelStep(level).gemUp);
        }
        for (int rank = 1; rank <= record.lastRank(); ++rank) {
            const CardAmount& cards = record.rankStep(rank).cards;
            own.rankCards.push_back({hero, cards.hero, cards.count});
        }
    }
    return prices;
}

std::string textOf(const Prices& prices) {
    std::string line;
    const auto put = [&](int number) { line += ' ' + std::to_string(number); };
    for (const HeroPrices& own : prices) {
        put(own.unlockGold);
        put(own.unlockGem);
        put(own.lastLevel());
        for (int level = 1; level <= own.lastLevel(); ++level) {
            put(own.levelGold[level]);
            put(own.levelGem[level]);
        }
        put(own.lastRank());
        for (int rank = 1; rank <= own.lastRank(); ++rank) {
            put(own.rankCards[rank].cardHero);
            put(own.rankCards[rank].count);
        }
    }
    return line;
}

std::optional<Prices> parsePrices(const std::string& line) {
    std::istringstream in(line);
    Prices prices;
    for (HeroPrices& own : prices) {
        int steps = 0;
        in >> own.unlockGold >> own.unlockGem >> steps;
        own.levelGold.resize(std::max(steps, 0) + 1);
        own.levelGem.resize(own.levelGold.size());
        for (int level = 1; level <= steps; ++level) in >> own.levelGold[level] >> own.levelGem[level];
        in >> steps;
        own.rankCards.resize(std::max(steps, 0) + 1);
        for (int rank = 1; rank <= steps; ++rank)
            in >> own.rankCards[rank].cardHero >> own.rankCards[rank].count;
    }
    return in ? std::optional(prices) : std::nullopt;
}

namespace {

/// What the goods give, as a place among the holdings.
int& gainOf(Holdings& owned, const Goods& goods) {
    switch (goods.currency) {
        case Currency::Gold:
            return owned.gold;
        case Currency::Mana:
            return owned.mana;
        case Currency::Gem:
            return owned.gems;
        case Currency::None:
            break;
    }
    return owned.items[static_cast<int>(goods.item)];
}

/// Everything the shop sells for gems.
std::vector<Goods> goodsForGems() {
    std::vector<Goods> all;
    for (GoodsList list : {gemGoods(), goldGoods(), itemGoods()}) {
        for (const Goods& goods : list)
            if (!goods.forVideo()) all.push_back(goods);
    }
    return all;
}

}  // namespace

std::vector<Holdings> oneTradeOn(const Holdings& from, const Prices& prices) {
    std::vector<Holdings> next;
    for (const Goods& goods : goodsForGems()) {
        Holdings& after = next.emplace_back(from);
        after.gems -= goods.gemPrice;
        gainOf(after, goods) += goods.amount;
    }
    for (int hero = 0; hero < kHeroCount; ++hero) {
        const HeroPrices& own = prices[hero];
        const auto pay = [hero](Holdings& owned, int price) {
            (paysInGems(hero) ? owned.gems : owned.gold) -= price;
        };
        if (!from.unlocked[hero]) {
            Holdings& unlocked = next.emplace_back(from);
            unlocked.unlocked[hero] = 1;
            pay(unlocked, own.unlockPrice(hero));
            continue;
        }
        if (from.level[hero] < own.lastLevel()) {
            Holdings& levelled = next.emplace_back(from);
            pay(levelled, own.levelPrice(hero, ++levelled.level[hero]));
        }
        if (from.rank[hero] < own.lastRank()) {
            Holdings& ranked = next.emplace_back(from);
            const Card& price = own.rankCards[++ranked.rank[hero]];
            ranked.cards[price.cardHero] -= price.count;
        }
    }
    return next;
}

Holdings restocked(Holdings owned, const Prices& prices) {
    const Holdings start = Holdings::atStart();
    if (owned.gold > kMostGold) {
        owned.gold -= kGoldBanked;
        ++owned.banked;
    }
    if (owned.gems < kFewestGems) {
        owned.gems += kGemsLent;
        ++owned.lent;
    }
    for (int hero = 0; hero < kHeroCount; ++hero) {
        if (owned.level[hero] < prices[hero].lastLevel() || owned.rank[hero] < prices[hero].lastRank())
            continue;
        owned.unlocked[hero] = start.unlocked[hero];
        owned.level[hero] = owned.rank[hero] = 0;
        ++owned.retired[hero];
    }
    return owned;
}

bool isAmong(const Holdings& owned, const std::vector<Holdings>& states) {
    return std::ranges::find(states, owned) != states.end();
}

namespace {

/// Packs of one kind of goods that give at the same rate merge into one of the smallest amount they have in
/// common, since with the fifty-gem pack of 500 gold any multiple of that can be bought.
struct Pack {
    std::int64_t amount = 0;
    std::int64_t price = 0;
};

std::vector<Pack> packsOf(const Goods& kind) {
    std::vector<Pack> packs;
    for (const Goods& goods : goodsForGems()) {
        if (goods.currency != kind.currency || goods.item != kind.item) continue;
        const auto sameRate = [&](const Pack& pack) {
            return pack.price * goods.amount == goods.gemPrice * pack.amount;
        };
        if (auto found = std::ranges::find_if(packs, sameRate); found != packs.end()) {
            const std::int64_t amount = std::gcd(found->amount, std::int64_t{goods.amount});
            *found = {amount, found->price * amount / found->amount};
        } else {
            packs.push_back({goods.amount, goods.gemPrice});
        }
    }
    return packs;
}

/// Whether whole packs give exactly `gain` for exactly `cost`.
bool payable(std::int64_t gain, std::int64_t cost, std::span<const Pack> packs) {
    if (gain < 0 || cost < 0) return false;
    if (packs.empty()) return gain == 0 && cost == 0;
    const Pack& first = packs.front();
    if (packs.size() == 1) return gain % first.amount == 0 && gain / first.amount * first.price == cost;
    for (std::int64_t count = 0; count * first.amount <= gain && count * first.price <= cost; ++count) {
        if (payable(gain - count * first.amount, cost - count * first.price, packs.subspan(1))) return true;
    }
    return false;
}

}  // namespace

/// Empty when `now` is what the starting holdings become through whole trades at their fixed prices, and
/// otherwise what does not add up. The two packs of mana leave it blind to fifty gems more or less, for as
/// many packs of one kind in place of the other; the check from one kill to the next has no such blind spot.
std::string whatDoesNotAddUp(const Holdings& now, const Prices& prices) {
    const Holdings start = Holdings::atStart();
    std::int64_t gemsOnHeroes = 0;
    std::int64_t goldOnHeroes = 0;
    std::array<std::int64_t, kHeroCount> cardsSpent{};
    for (int hero = 0; hero < kHeroCount; ++hero) {
        const HeroPrices& own = prices[hero];
        std::int64_t& spent = paysInGems(hero) ? gemsOnHeroes : goldOnHeroes;
        if (now.unlocked[hero] < start.unlocked[hero] || now.level[hero] < 0 || now.rank[hero] < 0 ||
            now.level[hero] > own.lastLevel() || now.rank[hero] > own.lastRank()) {
            return engine::format("hero %d is out of bounds", hero);
        }
        if (!now.unlocked[hero] && now.level[hero] + now.rank[hero] > 0)
            return engine::format("hero %d rose while locked", hero);
        if (now.retired[hero] < 0) return engine::format("hero %d was retired less than never", hero);
        const auto rise = [&](std::int64_t times, bool unlocked, int lastLevel, int lastRank) {
            if (unlocked && !start.unlocked[hero]) spent += times * own.unlockPrice(hero);
            for (int level = 1; level <= lastLevel; ++level) spent += times * own.levelPrice(hero, level);
            for (int rank = 1; rank <= lastRank; ++rank)
                cardsSpent[own.rankCards[rank].cardHero] += times * own.rankCards[rank].count;
        };
        rise(now.retired[hero], true, own.lastLevel(), own.lastRank());
        rise(1, now.unlocked[hero], now.level[hero], now.rank[hero]);
    }
    if (now.banked < 0 || now.lent < 0) return "the tool's counts are below 0";
    for (int hero = 0; hero < kHeroCount; ++hero) {
        if (start.cards[hero] - now.cards[hero] != cardsSpent[hero]) {
            return engine::format("hero %d's cards: %d left, but the ranks took %" PRId64, hero,
                                  now.cards[hero], cardsSpent[hero]);
        }
    }

    // What the shop gave, kind by kind. A kind sold at one rate has a price that its amount fixes; at most
    // one kind may be sold at several, and it costs what is left.
    std::int64_t gemsInShop =
        std::int64_t{start.gems} + std::int64_t{now.lent} * kGemsLent - now.gems - gemsOnHeroes;
    std::optional<std::pair<Goods, std::int64_t>> mixed;
    std::vector<std::pair<Currency, BattleItem>> seen;
    for (const Goods& goods : goodsForGems()) {
        if (std::ranges::count(seen, std::pair(goods.currency, goods.item))) continue;
        seen.emplace_back(goods.currency, goods.item);
        Holdings before = start;
        Holdings after = now;
        std::int64_t gain = std::int64_t{gainOf(after, goods)} - gainOf(before, goods);
        if (goods.currency == Currency::Gold) gain += goldOnHeroes + std::int64_t{now.banked} * kGoldBanked;
        const std::vector<Pack> packs = packsOf(goods);
        if (packs.size() > 1) {
            if (mixed) return "two kinds of goods are sold at several rates; the tool cannot count them";
            mixed.emplace(goods, gain);
            continue;
        }
        const Pack& pack = packs.front();
        if (gain < 0 || gain % pack.amount != 0)
            return engine::format("the shop gave %" PRId64 " of something sold %" PRId64 " at a time", gain,
                                  pack.amount);
        gemsInShop -= gain / pack.amount * pack.price;
    }
    if (mixed && !payable(mixed->second, gemsInShop, packsOf(mixed->first)))
        return engine::format("%" PRId64 " of what is sold at several rates cannot have cost %" PRId64
                              " gems",
                              mixed->second, gemsInShop);
    if (!mixed && gemsInShop != 0) return engine::format("%" PRId64 " gems went for nothing", gemsInShop);
    return {};
}

}  // namespace kills
