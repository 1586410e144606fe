#pragma once

#include <array>
#include <string>

#include "Model/GameTypes.h"
#include "ParserData/Records.h"

namespace engine {
class Store;
}
class Wallet;

/// What a hero's next rank, or its unlocking, costs in cards.
struct Card {
    int hero = 0;
    /// Whose cards pay.
    int cardHero = 0;
    int count = 0;

    bool operator==(const Card&) const = default;
};

/// The player's heroes: which one is chosen, and each one's lock, level and rank with what raising them
/// costs. The store holds the truth; every look-up copies it into the hero's record as well. An index out of
/// range means the nearest hero.
class HeroRoster {
public:
    /// The hero that rewarded videos unlock, and how many it takes.
    static constexpr int kVideoHero = 1;
    static constexpr int kVideosToUnlock = 20;

    /// Prices are paid from `wallet`. The store, the wallet and the records, which belong to the catalogue,
    /// must outlive the roster.
    HeroRoster(engine::Store& store, Wallet& wallet, std::array<Hero, kHeroCount>& records)
        : store_(store), wallet_(wallet), records_(records) {}

    void load();

    int current() const { return current_; }
    void setCurrent(int hero);

    bool locked(int hero);
    int level(int hero);
    int rank(int hero);
    bool atLastLevel(int hero);
    bool atLastRank(int hero);

    Card cardsToUnlock(int hero);
    /// All 0 at the last step.
    int goldToRaiseLevel(int hero);
    int gemsToRaiseLevel(int hero);
    Card cardsToRaiseRank(int hero);

    /// Pays `price` from what `currencyKey` holds.
    UpgradeResult unlock(int hero, const std::string& currencyKey, int price);
    UpgradeResult unlockFree(int hero);
    UpgradeResult raiseLevel(int hero, const std::string& currencyKey, int price);
    UpgradeResult raiseRank(int hero);
    int videosToUnlock() const;
    /// Counts a watched video toward `kVideoHero`, and answers whether it was the last and unlocked the hero.
    bool countVideo();
    /// These two ignore arguments out of range, and the first never lowers a level.
    void setLevel(int hero, int level);
    void setRank(int hero, int rank);

    /// At the level and rank the player's hero has.
    FighterStats stats(int hero);

private:
    Hero& record(int hero) { return records_[nearestHero(hero)]; }

    engine::Store& store_;
    Wallet& wallet_;
    std::array<Hero, kHeroCount>& records_;
    int current_ = 0;
};
