/*
 * Holds the player's hero choice and looks up, prices and raises each hero's lock, level and rank.
 * The store is read at every look-up and the result is copied into the catalogue's record, which
 * the plain setters then use as their yardstick. Each paid step tests its limit, pays from the
 * wallet and writes the result, in that order, so a refused payment leaves the hero unchanged.
 */
#include "Model/HeroRoster.h"

#include "Model/Counters.h"
#include "Model/StoreKeys.h"
#include "Model/Wallet.h"
#include "engine/io/Store.h"

namespace {

constexpr int kLocked = 1;
constexpr int kUnlocked = 0;

}  // namespace

void HeroRoster::load() {
    // Only the choice is loaded here; locks, levels and ranks are read when somebody asks.
    current_ = storedIndex(store_, keys::kCurrentHero, kHeroCount);
}

void HeroRoster::setCurrent(int hero) {
    current_ = nearestHero(hero);
    store_.setInt(keys::kCurrentHero, current_);
}

bool HeroRoster::locked(int hero) {
    hero = nearestHero(hero);
    // The first hero is never locked, and its entry is not even read. The others are locked until
    // the store holds a number below 1 for them.
    return records_[hero].locked = hero != 0 && store_.getInt(keys::heroLock(hero), kLocked) >= kLocked;
}

int HeroRoster::level(int hero) {
    Hero& hers = record(hero);
    // The number of steps comes from the record, so the same stored level is bounded anew when the
    // catalogue changes. The + 1 turns the last level into a count.
    return hers.level = storedIndex(store_, keys::heroLevel(nearestHero(hero)), hers.lastLevel() + 1);
}

int HeroRoster::rank(int hero) {
    Hero& hers = record(hero);
    return hers.rank = storedIndex(store_, keys::heroRank(nearestHero(hero)), hers.lastRank() + 1);
}

bool HeroRoster::atLastLevel(int hero) {
    return level(hero) == record(hero).lastLevel();
}

bool HeroRoster::atLastRank(int hero) {
    return rank(hero) == record(hero).lastRank();
}

Card HeroRoster::cardsToUnlock(int hero) {
    const CardAmount& price = record(hero).unlockCards;
    // Carries the index as it was passed in; only the look-up uses the nearest hero.
    return {hero, price.hero, price.count};
}

int HeroRoster::goldToRaiseLevel(int hero) {
    // A hero at level 2 pays what step 3 lists. At the last level there is no such step, so the
    // test must come first.
    return atLastLevel(hero) ? 0 : record(hero).levelStep(level(hero) + 1).goldUp;
}

int HeroRoster::gemsToRaiseLevel(int hero) {
    return atLastLevel(hero) ? 0 : record(hero).levelStep(level(hero) + 1).gemUp;
}

Card HeroRoster::cardsToRaiseRank(int hero) {
    if (atLastRank(hero)) return {};
    const CardAmount& price = record(hero).rankStep(rank(hero) + 1).cards;
    return {hero, price.hero, price.count};
}

UpgradeResult HeroRoster::unlock(int hero, const std::string& currencyKey, int price) {
    // Comes before the payment, so an owned hero is never charged for.
    if (!locked(hero)) return UpgradeResult::AlreadyUnlocked;
    return wallet_.pay(currencyKey, price) ? unlockFree(hero) : UpgradeResult::CannotPay;
}

// The common end of paid, free and video unlocks. It does not look at the old state, and repeating
// it changes nothing more.
UpgradeResult HeroRoster::unlockFree(int hero) {
    record(hero).locked = false;
    store_.setInt(keys::heroLock(nearestHero(hero)), kUnlocked);
    return UpgradeResult::Done;
}

UpgradeResult HeroRoster::raiseLevel(int hero, const std::string& currencyKey, int price) {
    // Needed besides the price: the price at the last level is 0 and would not hold the raise
    // back.
    if (atLastLevel(hero)) return UpgradeResult::AtLimit;
    if (!wallet_.pay(currencyKey, price)) return UpgradeResult::CannotPay;
    // `level` brings the record up to date, and `setLevel` accepts only a level above the recorded
    // one.
    setLevel(nearestHero(hero), level(hero) + 1);
    return UpgradeResult::Done;
}

UpgradeResult HeroRoster::raiseRank(int hero) {
    if (atLastRank(hero)) return UpgradeResult::AtLimit;
    // Must be read before the rank rises, or it would name the price of the rank after.
    const Card price = cardsToRaiseRank(hero);
    if (!wallet_.pay(keys::cards(price.cardHero), price.count)) return UpgradeResult::CannotPay;
    setRank(nearestHero(hero), rank(hero) + 1);
    return UpgradeResult::Done;
}

void HeroRoster::setLevel(int hero, int level) {
    // The index is tested first because it is used unclamped on the records right after.
    if (!isHeroIndex(hero) || level <= records_[hero].level || level > records_[hero].lastLevel()) return;
    records_[hero].level = level;
    store_.setInt(keys::heroLevel(hero), level);
}

void HeroRoster::setRank(int hero, int rank) {
    // Ranks may fall as well as rise, so only the range 0 to the last rank is tested.
    if (!isHeroIndex(hero) || rank < 0 || rank > records_[hero].lastRank()) return;
    records_[hero].rank = rank;
    store_.setInt(keys::heroRank(hero), rank);
}

FighterStats HeroRoster::stats(int hero) {
    // A download may have changed the number of steps since the level and rank were last looked up.
    return record(hero).statsAt(level(hero), rank(hero));
}

int HeroRoster::videosToUnlock() const {
    return store_.getInt(keys::kVideosToUnlockHero, kVideosToUnlock);
}

bool HeroRoster::countVideo() {
    const int needed = videosToUnlock();
    // The count rests at 0 once the hero has been unlocked, and further videos neither lower it
    // nor unlock again.
    if (needed <= 0) return false;
    store_.setInt(keys::kVideosToUnlockHero, needed - 1);
    // The count goes from 20 down. The first video stores 19 and answers false; the one that finds
    // 1 stores 0 and unlocks the hero.
    if (needed > 1) return false;
    unlockFree(kVideoHero);
    return true;
}
