#include "Model/PlayerProgress.h"

#include <algorithm>
#include <climits>

#include "Model/Counters.h"
#include "Model/Mana.h"
#include "Model/MissionManager.h"
#include "Model/PlayerModel.h"
#include "Model/StoreKeys.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"

using engine::store;

namespace {

constexpr int kXpForFirstLevel = 25;
constexpr int kXpMorePerLevel = 10;
constexpr int kWinsBeforeRating = 4;

std::int64_t wallSeconds() {
    return engine::clock::nowSeconds();
}

/// Runs `change` on the stored pool and keeps what it made of it.
template <class Change>
auto withManaPool(Change change) {
    const ManaPool before{store().getInt(keys::kMana),
                          store().getInt64(keys::kManaClock, ManaPool::kStopped)};
    ManaPool pool = before;
    const auto result = change(pool);
    if (pool != before) {
        store().setInt(keys::kMana, pool.points);
        store().setInt64(keys::kManaClock, pool.clock);
    }
    return result;
}

bool ratingWanted() {
    return store().getBool(keys::kRatingWanted, true);
}

}  // namespace

void PlayerProgress::load(PlayerModel* player) {
    player_ = player;
    ratingArmed_ = false;
}

int PlayerProgress::level() const {
    // Leaves room for one more level and for showing it counted from 1.
    return storedIndex(keys::kPlayerLevel, INT_MAX - 1);
}

int PlayerProgress::experience() const {
    return store().getInt(keys::kExperience);
}

int PlayerProgress::experienceToNextLevel() const {
    return saturate(kXpForFirstLevel + std::int64_t{kXpMorePerLevel} * level());
}

bool PlayerProgress::addExperience(int amount) {
    if (amount <= 0) return addExperienceOnly(amount);
    addToStored(keys::kExperience, amount);
    if (const int needed = experienceToNextLevel(); experience() >= needed) {
        addExperienceOnly(-needed);
        raiseLevel();
    }
    return true;
}

bool PlayerProgress::addExperienceOnly(int amount) {
    return changeBalance(keys::kExperience, amount);
}

void PlayerProgress::raiseLevel() {
    const int level = this->level() + 1;
    store().setInt(keys::kPlayerLevel, level);
    if (player_) player_->playerLevel = level;
}

int PlayerProgress::mana() {
    manaCountdown();
    return store().getInt(keys::kMana);
}

int PlayerProgress::manaCountdown() {
    return withManaPool([](ManaPool& pool) { return pool.refill(wallSeconds()); });
}

bool PlayerProgress::addMana(int amount) {
    return withManaPool([amount](ManaPool& pool) {
        pool.refill(wallSeconds());
        return pool.add(amount, wallSeconds());
    });
}

int PlayerProgress::unlockedLevel() const {
    return storedIndex(keys::kUnlockedLevel, kLevelCount);
}

void PlayerProgress::unlockAfter(int wonLevel) {
    if (wonLevel >= unlockedLevel() && wonLevel < kLevelCount - 1) {
        store().setInt(keys::kUnlockedLevel, wonLevel + 1);
    }
}

int PlayerProgress::stars(int level) const {
    return storedIndex(keys::levelStars(level), kMaxStars + 1);
}

void PlayerProgress::setStars(int level, int stars) {
    stars = std::clamp(stars, 0, kMaxStars);
    const int gained = stars - this->stars(level);
    if (gained <= 0) return;

    MissionManager* goals = MissionManager::getInstance();
    if (stars == kMaxStars) goals->addInfoAchievement(AchievementType::ThreeStarLevels, 1);
    goals->addInfoAchievement(AchievementType::StarsEarned, gained);
    store().setInt(keys::levelStars(level), stars);
}

void PlayerProgress::countWinForRating() {
    if (!ratingWanted()) return;
    ratingArmed_ = true;
    addToStored(keys::kRatingWins, 1);
}

bool PlayerProgress::ratingDue() {
    if (!ratingWanted() || !ratingArmed_) return false;
    ratingArmed_ = false;
    return store().getInt(keys::kRatingWins) >= kWinsBeforeRating;
}

void PlayerProgress::declineRating() {
    store().setBool(keys::kRatingWanted, false);
}

void PlayerProgress::resetRating() {
    store().setInt(keys::kRatingWins, 0);
}
