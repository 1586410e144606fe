/*
 * Keeps the chosen hero and each hero's lock, level and rank in the store, and sells unlocks,
 * level-ups and rank-ups. Look-ups read the store and copy the answer into the hero's record, so a
 * record is only as fresh as its last look-up. A purchase first rules out a hero that is already
 * unlocked or at its limit, then takes the payment, and only then writes the new state. Indexes
 * are brought to the nearest hero before they form a store key, while the two plain setters ignore
 * bad ones.
 */
#include "Model/Counters.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "engine/io/Store.h"

using engine::store;

namespace {

constexpr int kLocked = 1;
constexpr int kUnlocked = 0;

// The price is widened before it is negated, so that even the lowest int has a valid opposite.
// False reaches the player as `CannotPay`.
bool pay(const std::string& currencyKey, int price) {
    return changeBalance(currencyKey, -std::int64_t{price});
}

}  // namespace

void GameManager::setCurrHero(int hero) {
    currentHero_ = nearestHero(hero);
    store().setInt(keys::kCurrentHero, currentHero_);
}

bool GameManager::getStateLockHero(int hero) {
    hero = nearestHero(hero);
    // Hero 0 is free from the start, whatever the store says. Any other hero without a stored
    // entry reads as locked, and every number from 1 up counts as locked.
    return heroes_[hero].locked = hero != 0 && store().getInt(keys::heroLock(hero), kLocked) >= kLocked;
}

int GameManager::getLevelHero(int hero) {
    Hero& record = *getHero(hero);
    // The bound is a count, hence the + 1: with a last level of 9 the levels 0 to 9 are valid.
    return record.level = storedIndex(keys::heroLevel(nearestHero(hero)), record.lastLevel() + 1);
}

int GameManager::getRankHero(int hero) {
    Hero& record = *getHero(hero);
    return record.rank = storedIndex(keys::heroRank(nearestHero(hero)), record.lastRank() + 1);
}

bool GameManager::isLimitLevel(int hero) {
    return getLevelHero(hero) == getHero(hero)->lastLevel();
}

bool GameManager::isLimitRank(int hero) {
    return getRankHero(hero) == getHero(hero)->lastRank();
}

Card GameManager::getCardNeedUnlock(int hero) {
    const CardAmount& price = getHero(hero)->unlockCards;
    return {hero, price.hero, price.count};
}

int GameManager::getGoldNeedUpLevel(int hero) {
    // The limit is tested first because the last level has no next step to look up. At level 3 the
    // price comes from step 4. A price of 0 may therefore mean "no further level", not "free".
    return isLimitLevel(hero) ? 0 : getHero(hero)->levelStep(getLevelHero(hero) + 1).goldUp;
}

int GameManager::getGemNeedUpLevel(int hero) {
    return isLimitLevel(hero) ? 0 : getHero(hero)->levelStep(getLevelHero(hero) + 1).gemUp;
}

Card GameManager::getCardNeedUpRank(int hero) {
    if (isLimitRank(hero)) return {};
    const CardAmount& price = getHero(hero)->rankStep(getRankHero(hero) + 1).cards;
    return {hero, price.hero, price.count};
}

UpgradeResult GameManager::unlockHeroBuyGold(int hero) {
    return unlockHero(hero, keys::kGold, getGoldNeedUnlock(hero));
}

UpgradeResult GameManager::unlockHeroBuyGem(int hero) {
    return unlockHero(hero, keys::kGems, getGemNeedUnlock(hero));
}

UpgradeResult GameManager::unlockHeroBuyCard(int hero) {
    const Card price = getCardNeedUnlock(hero);
    return unlockHero(hero, keys::cards(price.cardHero), price.count);
}

UpgradeResult GameManager::unlockHero(int hero, const std::string& currencyKey, int price) {
    // The lock is tested before paying, so that a hero already owned costs nothing again.
    if (!getStateLockHero(hero)) return UpgradeResult::AlreadyUnlocked;
    return pay(currencyKey, price) ? unlockHeroBuyInapp(hero) : UpgradeResult::CannotPay;
}

// Takes no payment and asks no question: payment must be settled before this is called.
// `unlockHero` also ends here once its price is paid.
UpgradeResult GameManager::unlockHeroBuyInapp(int hero) {
    getHero(hero)->locked = false;
    store().setInt(keys::heroLock(nearestHero(hero)), kUnlocked);
    return UpgradeResult::Done;
}

UpgradeResult GameManager::upherolevelByGold(int hero) {
    return raiseHeroLevel(hero, keys::kGold, getGoldNeedUpLevel(hero));
}

UpgradeResult GameManager::upherolevelByGem(int hero) {
    return raiseHeroLevel(hero, keys::kGems, getGemNeedUpLevel(hero));
}

UpgradeResult GameManager::raiseHeroLevel(int hero, const std::string& currencyKey, int price) {
    // The price at the limit is 0, so the payment alone would not stop a raise there.
    if (isLimitLevel(hero)) return UpgradeResult::AtLimit;
    if (!pay(currencyKey, price)) return UpgradeResult::CannotPay;
    // `getLevelHero` also refreshes the record that `setHeroLevel` compares with, so the next
    // level is higher than the recorded one.
    setHeroLevel(nearestHero(hero), getLevelHero(hero) + 1);
    return UpgradeResult::Done;
}

UpgradeResult GameManager::upherorank(int hero) {
    if (isLimitRank(hero)) return UpgradeResult::AtLimit;
    const Card price = getCardNeedUpRank(hero);
    if (!pay(keys::cards(price.cardHero), price.count)) return UpgradeResult::CannotPay;
    setHeroRank(nearestHero(hero), getRankHero(hero) + 1);
    return UpgradeResult::Done;
}

void GameManager::setHeroLevel(int hero, int level) {
    // Compares with the record, not with the store. With 4 recorded, 3 and 4 are ignored and 5 is
    // written, provided the hero has that step.
    if (!isHeroIndex(hero) || level <= heroes_[hero].level || level > heroes_[hero].lastLevel()) return;
    heroes_[hero].level = level;
    store().setInt(keys::heroLevel(hero), level);
}

void GameManager::setHeroRank(int hero, int rank) {
    // Unlike a level, a rank may also be lowered.
    if (!isHeroIndex(hero) || rank < 0 || rank > heroes_[hero].lastRank()) return;
    heroes_[hero].rank = rank;
    store().setInt(keys::heroRank(hero), rank);
}

FighterStats GameManager::heroStats(int hero) {
    // A download may have changed the number of steps since the level and rank were last looked up.
    return getHero(hero)->statsAt(getLevelHero(hero), getRankHero(hero));
}
