/*
 * Keeps the player's experience, level, mana, map progress and stars, and decides when to ask for
 * a rating. Nearly everything lives in the store and is read afresh on each use; only the rating's
 * armed flag and the level copied into the player model are held in memory. Mana goes through one
 * helper that loads the pool, changes it and saves it, and the points due by now are credited
 * before the pool is read or changed.
 */
#include <algorithm>
#include <climits>

#include "Base/CommonDialog.h"
#include "Dialog/RateDialog.h"
#include "Model/Counters.h"
#include "Model/GameManager.h"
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
    // Points and clock are saved together, since the clock tells from when the next point after
    // exactly these points is counted. A look that changes nothing writes nothing.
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

int GameManager::getLevelPlayer() const {
    // Leaves room for one more level and for showing it counted from 1.
    return storedIndex(keys::kPlayerLevel, INT_MAX - 1);
}

int GameManager::getxp() const {
    return store().getInt(keys::kExperience);
}

int GameManager::getxpNeed4Level() const {
    // Level 0 needs 25 points, level 3 needs 25 + 10 * 3 = 55. The sum is formed in 64 bits, as a
    // very high stored level would overflow an int.
    return saturate(kXpForFirstLevel + std::int64_t{kXpMorePerLevel} * getLevelPlayer());
}

bool GameManager::addXp(int amount) {
    // A loss or a zero cannot raise the level, so it only changes the balance and passes on that
    // answer.
    if (amount <= 0) return _addXp(amount);
    addToStored(keys::kExperience, amount);
    // The threshold is read before the level rises, because it grows with the level. The surplus
    // stays: 20 points plus 10 at level 0 make 30, which pays 25 and leaves 5. One call raises at
    // most one level.
    if (const int needed = getxpNeed4Level(); getxp() >= needed) {
        _addXp(-needed);
        upLevelPlayer();
    }
    return true;
}

bool GameManager::_addXp(int amount) {
    return changeBalance(keys::kExperience, amount);
}

void GameManager::upLevelPlayer() {
    const int level = getLevelPlayer() + 1;
    store().setInt(keys::kPlayerLevel, level);
    // The player model may not exist yet; the store already has the new level.
    if (player_) player_->playerLevel = level;
    const std::string message = engine::format("Congratulations, you've been up to level %d", level + 1);
    CommonDialog1::create("Uplevel", message, "Close")->show();
}

int GameManager::getMana() {
    // Refills first, or the points earned since the last look would be missing from the answer.
    getTimeCountMana();
    return store().getInt(keys::kMana);
}

int GameManager::getTimeCountMana() {
    return withManaPool([](ManaPool& pool) { return pool.refill(wallSeconds()); });
}

bool GameManager::addMana(int amount) {
    return withManaPool([amount](ManaPool& pool) {
        // The refill comes first because adding may start or stop the clock. Spending 5 from a
        // full, stopped pool of 50 leaves 45 and starts the clock now.
        pool.refill(wallSeconds());
        return pool.add(amount, wallSeconds());
    });
}

int GameManager::getMaplevelUnlock() const {
    return storedIndex(keys::kUnlockedLevel, kLevelCount);
}

void GameManager::unlockMapLevel(int wonLevel) {
    // Only a win at or beyond the newest level opens another: winning 5 while 5 is newest stores
    // 6, and replaying 3 changes nothing. The last level, 69, has no successor.
    if (wonLevel >= getMaplevelUnlock() && wonLevel < kLevelCount - 1) {
        store().setInt(keys::kUnlockedLevel, wonLevel + 1);
    }
}

int GameManager::getStarMaplevel(int level) const {
    return storedIndex(keys::levelStars(level), kMaxStars + 1);
}

void GameManager::setStarMaplevel(int level, int stars) {
    stars = std::clamp(stars, 0, kMaxStars);
    const int gained = stars - getStarMaplevel(level);
    // Only an improvement counts. Going from 1 star to 3 reports 2 stars earned and one three-star
    // level; a second 3-star win reports nothing, so no level is counted twice.
    if (gained <= 0) return;

    MissionManager* goals = MissionManager::getInstance();
    if (stars == kMaxStars) goals->addInfoAchievement(AchievementType::ThreeStarLevels, 1);
    goals->addInfoAchievement(AchievementType::StarsEarned, gained);
    store().setInt(keys::levelStars(level), stars);
}

void GameManager::addTimesToShowRate() {
    if (!ratingWanted()) return;
    ratingArmed_ = true;
    addToStored(keys::kRatingWins, 1);
}

bool GameManager::checkShowRate() {
    if (!ratingWanted() || !ratingArmed_) return false;
    // Disarmed even when the wins are still too few, so each counted win allows one check at most.
    ratingArmed_ = false;
    if (store().getInt(keys::kRatingWins) < kWinsBeforeRating) return false;
    RateDialog::create()->show();
    return true;
}

void GameManager::setNoRate() {
    store().setBool(keys::kRatingWanted, false);
}

void GameManager::resetRate() {
    // Clears only the count. The wish to be asked stays, so the dialog can return after four more
    // wins.
    store().setInt(keys::kRatingWins, 0);
}
