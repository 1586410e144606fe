/*
 * Tracks achievements, the missions of the day and the chests that reward finished missions. The
 * goals come from files read on first use, while their counters and gift flags live in the store
 * under keys the goals carry. Mission changes go through `today`, which draws new missions and
 * clears the old counts when the date has changed. Some achievements have no counter of their own
 * and are worked out from the game's state. Gifts are paid through one helper that pays each goal
 * once until its flag is cleared.
 */
#include "Model/MissionManager.h"

#include <algorithm>

#include "Base/StringUtil.h"
#include "Model/Counters.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "Model/StoredDate.h"
#include "ParserData/ParserJson.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/io/Store.h"

using engine::store;

namespace {

constexpr AchievementType kLastAchievement = AchievementType::BestAttack;
constexpr MissionType kLastMission = MissionType::VersusWon;

template <class Record, class Type>
const Record* firstOfType(const std::vector<Record>& records, Type type) {
    // The first record of a type wins when the file repeats it. The pointer leads into the vector
    // and is good only while that stays unchanged.
    const auto found = std::ranges::find(records, type, &Record::type);
    return found == records.end() ? nullptr : &*found;
}

int counterOf(const Goal* goal) {
    // A goal missing from the file counts as 0, so callers need no test of their own.
    return goal ? store().getInt(goal->key) : 0;
}

bool giftsTaken(const Goal* goal) {
    return goal && store().getBool(goal->keyGift);
}

// Looks only at the gift flag, not at whether the goal is reached.
void payOnce(const Goal* goal) {
    if (!goal || giftsTaken(goal)) return;
    // The flag is set before the gifts are granted, so that nothing a grant sets off can have the
    // same goal paid again.
    store().setBool(goal->keyGift, true);
    for (const Item4Play& gift : goal->gifts) GameManager::Instance()->grant(gift);
}

int levelsPassed() {
    // Winning the last level unlocks nothing, so its star has to tell.
    const GameManager* game = GameManager::Instance();
    const int newest = game->getMaplevelUnlock();
    // With level 5 newest and no star there, levels 0 to 4 are passed, which makes 5. With 69
    // newest and starred, all 70 are.
    return newest + (game->getStarMaplevel(newest) > 0 ? 1 : 0);
}

int bestAttack() {
    GameManager* game = GameManager::Instance();
    float best = 0;
    for (int hero = 0; hero < kHeroCount; ++hero) {
        // Locked heroes do not count, however strong they are.
        if (!game->getStateLockHero(hero)) best = std::max(best, game->getAttchHero(hero));
    }
    return truncateToInt(best);
}

}  // namespace

MissionManager* MissionManager::getInstance() {
    return &engine::perRun<MissionManager>();
}

const std::vector<InfoAchievement>& MissionManager::achievements() {
    return readOnce(achievements_, &ParserJson::parserAchievement);
}

const std::vector<InfoMission>& MissionManager::missions() {
    // An empty list means the file is not read yet or failed to read, so the next call tries
    // again.
    if (!missions_.empty()) return missions_;
    if (auto file = ParserJson::parserMission()) {
        missions_ = std::move(file->missions);
        chests_ = std::move(file->chests);
    }
    return missions_;
}

// The chests must be reached through here or after `missions`, or the list may still be empty.
const std::vector<InfoMission>& MissionManager::chests() {
    missions();  // They share a file.
    return chests_;
}

const InfoAchievement* MissionManager::getAchievement(AchievementType type) {
    return firstOfType(achievements(), type);
}

void MissionManager::addInfoAchievement(AchievementType type, int amount) {
    // Added in 64 bits and then brought back into int range, so a huge counter stays at the limit
    // instead of wrapping.
    setInfoAchievement(type, saturate(std::int64_t{counterOf(getAchievement(type))} + amount));
}

void MissionManager::setInfoAchievement(AchievementType type, int value) {
    const Goal* goal = getAchievement(type);
    // A reached goal no longer changes. With a target of 10, adding 5 to 9 stores 14, and later
    // reports are ignored.
    if (goal && !checkAchievement(type)) store().setInt(goal->key, value);
}

bool MissionManager::checkAchievement(AchievementType type) {
    const Goal* goal = getAchievement(type);
    // A type beyond the last known one is never reached, whatever its target.
    return goal && type <= kLastAchievement && getValueAchievement(type) >= goal->target;
}

int MissionManager::getValueAchievement(AchievementType type) {
    // The three level goals share one number and differ only in their targets. These values and
    // the best attack are computed at each call, so numbers stored for them are not used.
    switch (type) {
        case AchievementType::LevelsPassedLow:
        case AchievementType::LevelsPassedMid:
        case AchievementType::LevelsPassedHigh:
            return levelsPassed();
        case AchievementType::BestAttack:
            return bestAttack();
        default:
            return type <= kLastAchievement ? counterOf(getAchievement(type)) : 0;
    }
}

bool MissionManager::checkGiftAchievement(AchievementType type) {
    return giftsTaken(getAchievement(type));
}

void MissionManager::recvGiftAchievement(AchievementType type) {
    payOnce(getAchievement(type));
}

bool MissionManager::checkNotiAchievement() {
    return std::ranges::any_of(achievements(), [this](const InfoAchievement& achievement) {
        // The gift flag comes first: it is a single look into the store, while the progress may
        // have to go through all heroes.
        return !checkGiftAchievement(achievement.type) && checkAchievement(achievement.type);
    });
}

const InfoMission* MissionManager::getMission(MissionType type) {
    return firstOfType(missions(), type);
}

void MissionManager::addInfoMission(MissionType type, int amount) {
    today();  // A new day must reset the counter before it is read.
    setInfoMission(type, saturate(std::int64_t{getValueMission(type)} + amount));
}

void MissionManager::setInfoMission(MissionType type, int value) {
    today();
    const Goal* goal = getMission(type);
    // As with achievements, the counter stops once the mission is done, until the next day clears
    // it.
    if (goal && !checkMission(type)) store().setInt(goal->key, value);
}

bool MissionManager::checkMission(MissionType type) {
    const Goal* goal = getMission(type);
    return goal && type <= kLastMission && counterOf(goal) >= goal->target;
}

// Does not look at the date itself, so after midnight it can still answer with yesterday's count
// until `today` has run.
int MissionManager::getValueMission(MissionType type) {
    return counterOf(getMission(type));
}

bool MissionManager::checkGiftMission(MissionType type) {
    return giftsTaken(getMission(type));
}

void MissionManager::recvGiftMission(MissionType type) {
    payOnce(getMission(type));
}

bool MissionManager::checkNotiMission() {
    const bool missionDue = std::ranges::any_of(today(), [this](const InfoMission& mission) {
        return !checkGiftMission(mission.type) && checkMission(mission.type);
    });
    const int done = getProgressGift();
    return missionDue || std::ranges::any_of(chests(), [this, done](const InfoMission& chest) {
               // A chest's target is a number of finished missions: with 3 done, chests that ask
               // for 3 or fewer are due unless already taken.
               return done >= chest.target && !checkProgressGift(chest.keyGift);
           });
}

std::vector<InfoMission> MissionManager::getListDailyMission() {
    return today();
}

/// Every use looks at the date, so that a day that begins while the game runs draws its missions before
/// anything counts toward them.
const std::vector<InfoMission>& MissionManager::today() {
    // Must stay ahead of the date test, which marks the day as begun. Without missions to draw
    // from, the day would otherwise be used up with nothing drawn.
    if (missions().empty()) return today_;
    // True only once per date, because the test also stores the new date. The draw has to follow
    // at once.
    if (checkResetMission()) {
        drawMissions();
    } else if (today_.empty()) {
        // Same day, but nothing in memory: the game was restarted, so the stored draw is brought
        // back with its counts intact. Only when nothing can be restored are missions drawn anew.
        restoreMissions();
        if (today_.empty()) drawMissions();
    }
    return today_;
}

void MissionManager::drawMissions() {
    // Draws from a copy, removing each mission drawn, so none comes twice and the full list stays
    // whole. A file with too few missions simply gives a shorter day.
    std::vector<InfoMission> left = missions_;
    std::string types;
    today_.clear();
    while (today_.size() < kMissionsPerDay && !left.empty()) {
        const auto drawn = left.begin() + engine::ruleRandom().below(static_cast<int>(left.size()));
        // Builds a text such as "0-3-6-", which `restoreMissions` splits again. The type is read
        // before the record is moved away.
        types += std::to_string(static_cast<int>(drawn->type)) + "-";
        today_.push_back(std::move(*drawn));
        left.erase(drawn);
    }
    store().setString(keys::kMissionsToday, types);
    // Clears the counts last, when the new draw is already stored.
    resetMission();
}

void MissionManager::restoreMissions() {
    const std::vector<int> types = StringUtil::splitInts(store().getString(keys::kMissionsToday), '-');
    const auto keep = [this](const InfoMission* mission) {
        // Skips types the file no longer has, anything beyond the day's number and types already
        // kept.
        if (mission && today_.size() < kMissionsPerDay && !firstOfType(today_, mission->type)) {
            today_.push_back(*mission);
        }
    };
    for (const int type : types) keep(getMission(MissionType{type}));

    // Other missions stand in for those the file no longer has, so that the day's chests stay within reach.
    for (const InfoMission& mission : missions_) {
        // If three types were stored and one is gone, two are restored and the first other mission
        // in the file becomes the third.
        if (today_.size() < types.size()) keep(&mission);
    }
}

bool MissionManager::checkResetMission() {
    const std::string date = StoredDate::today().yearFirst();
    // Any other date counts as a new day, an earlier one included.
    if (store().getString(keys::kMissionDate) == date) return false;
    store().setString(keys::kMissionDate, date);
    return true;
}

void MissionManager::resetMission() {
    // Clears every mission in the file, not just the day's, so one drawn tomorrow does not start
    // with old progress.
    for (const InfoMission& mission : missions()) {
        store().setInt(mission.key, 0);
        store().setBool(mission.keyGift, false);
    }
    for (const InfoMission& chest : chests_) {
        store().setBool(chest.key, false);
        store().setBool(chest.keyGift, false);
    }
}

int MissionManager::getProgressGift() {
    // Counts finished missions whether or not their gifts were taken.
    return static_cast<int>(std::ranges::count_if(
        today(), [this](const InfoMission& mission) { return checkMission(mission.type); }));
}

bool MissionManager::checkProgressGift(const std::string& key) const {
    return store().getBool(key);
}

void MissionManager::recvProgressGift(int chest) {
    // The call to `chests` in the test also makes sure the file is read before `chests_` is
    // indexed. An index out of range pays nothing.
    if (chest >= 0 && chest < std::ssize(chests())) payOnce(&chests_[chest]);
}
