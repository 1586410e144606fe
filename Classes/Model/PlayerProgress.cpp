/*
 * Reads the player's progress from the store at each call and writes changes straight back, so
 * there is no cached copy to keep in step. Only the player pointer and the armed flag for the
 * rating live in memory, and load sets both. Reading or changing mana goes through withManaPool,
 * which first lets the pool catch up with the clock.
 */
#include "Model/PlayerProgress.h"

#include <algorithm>
#include <climits>

#include "Model/Counters.h"
#include "Model/Mana.h"
#include "Model/PlayerModel.h"
#include "Model/StoreKeys.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"

namespace {

constexpr int kXpForFirstLevel = 25;
constexpr int kXpMorePerLevel = 10;
constexpr int kWinsBeforeRating = 4;

std::int64_t wallSeconds() {
    return engine::clock::nowSeconds();
}

}  // namespace

// Points and clock belong together, so both are written when either has changed. A change that
// leaves the pool as it was writes nothing.
template <class Change>
auto PlayerProgress::withManaPool(Change change) {
    const ManaPool before{store_.getInt(keys::kMana), store_.getInt64(keys::kManaClock, ManaPool::kStopped)};
    ManaPool pool = before;
    const auto result = change(pool);
    if (pool != before) {
        store_.setInt(keys::kMana, pool.points);
        store_.setInt64(keys::kManaClock, pool.clock);
    }
    return result;
}

bool PlayerProgress::ratingWanted() const {
    return store_.getBool(keys::kRatingWanted, true);
}

void PlayerProgress::load(PlayerModel* player) {
    player_ = player;
    ratingArmed_ = false;
}

int PlayerProgress::level() const {
    // Leaves room for one more level and for showing it counted from 1.
    return storedIndex(store_, keys::kPlayerLevel, INT_MAX - 1);
}

int PlayerProgress::experience() const {
    return store_.getInt(keys::kExperience);
}

int PlayerProgress::experienceToNextLevel() const {
    // Worked out in 64 bits, since ten times a very high level would overflow an int. Level 0
    // needs 25, level 2 needs 45.
    return saturate(kXpForFirstLevel + std::int64_t{kXpMorePerLevel} * level());
}

// With 20 points at level 0, a gain of 50 makes 70; 25 are taken, and 45 stay at level 1. That is
// more than the 35 needed next, but it is looked at only on the next positive gain.
bool PlayerProgress::addExperience(int amount) {
    if (amount <= 0) return addExperienceOnly(amount);
    addToStored(store_, keys::kExperience, amount);
    if (const int needed = experienceToNextLevel(); experience() >= needed) {
        // The price is taken before the level rises, and was worked out for the level being left.
        addExperienceOnly(-needed);
        raiseLevel();
    }
    return true;
}

bool PlayerProgress::addExperienceOnly(int amount) {
    return changeBalance(store_, keys::kExperience, amount);
}

void PlayerProgress::raiseLevel() {
    const int level = this->level() + 1;
    store_.setInt(keys::kPlayerLevel, level);
    if (player_) player_->playerLevel = level;
}

int PlayerProgress::mana() {
    // Called for its refill; the countdown itself is not needed here.
    manaCountdown();
    return store_.getInt(keys::kMana);
}

int PlayerProgress::manaCountdown() {
    return withManaPool([](ManaPool& pool) { return pool.refill(wallSeconds()); });
}

bool PlayerProgress::addMana(int amount) {
    return withManaPool([amount](ManaPool& pool) {
        // Points earned by waiting go in first, so the amount meets the balance as it stands now.
        pool.refill(wallSeconds());
        return pool.add(amount, wallSeconds());
    });
}

int PlayerProgress::unlockedLevel() const {
    return storedIndex(store_, keys::kUnlockedLevel, kLevelCount);
}

void PlayerProgress::unlockAfter(int wonLevel) {
    // Winning level 3 while 3 is the highest open one opens 4. Replaying a lower level changes
    // nothing, and the last level has none after it.
    if (wonLevel >= unlockedLevel() && wonLevel < kLevelCount - 1) {
        store_.setInt(keys::kUnlockedLevel, wonLevel + 1);
    }
}

int PlayerProgress::stars(int level) const {
    return storedIndex(store_, keys::levelStars(level), kMaxStars + 1);
}

int PlayerProgress::setStars(int level, int stars) {
    stars = std::clamp(stars, 0, kMaxStars);
    // Going from 1 star to 3 answers 2; a later result of 2 answers 0 and leaves the 3 stored.
    const int gained = stars - this->stars(level);
    if (gained <= 0) return 0;
    store_.setInt(keys::levelStars(level), stars);
    return gained;
}

void PlayerProgress::countWinForRating() {
    if (!ratingWanted()) return;
    ratingArmed_ = true;
    addToStored(store_, keys::kRatingWins, 1);
}

bool PlayerProgress::ratingDue() {
    if (!ratingWanted() || !ratingArmed_) return false;
    // Disarmed even when the wins are still too few, so another answer has to wait for another
    // counted win. Once the count reaches 4, each further win makes the popup due again until
    // resetRating.
    ratingArmed_ = false;
    return store_.getInt(keys::kRatingWins) >= kWinsBeforeRating;
}

void PlayerProgress::declineRating() {
    store_.setBool(keys::kRatingWanted, false);
}

void PlayerProgress::resetRating() {
    store_.setInt(keys::kRatingWins, 0);
}
