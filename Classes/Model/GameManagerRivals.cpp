/*
 * Finds opponents for the player. Bot users are handed out in file order from a window of the list
 * that is refilled whenever the position leaves it, and the position is stored at every step. For
 * recorded opponents it estimates how many hits each side needs to beat the other and picks the
 * record where the two numbers are closest.
 */
#include <algorithm>
#include <cmath>

#include "Model/Counters.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "ParserData/ParserJson.h"
#include "engine/core/Random.h"
#include "engine/io/Store.h"

namespace {

constexpr float kWidestGapInHits = 10000;

/// An estimate, good only for comparing the two sides of a fight.
float hitsToDefeat(const FighterStats& target, float attack, const Tuning& tuning) {
    const float defenseLasts = tuning.defenseDivisor * target.defense;
    const float hitsBehindDefense = tuning.hpDivisor * target.hp / attack;
    // The target falls while its defense still holds. With divisors 2 for health and 3 for
    // defense, 100 of each and an attack of 10, health lasts 20 hits and defense 30, so the answer
    // is 20.
    if (hitsBehindDefense <= defenseLasts / attack) return hitsBehindDefense;
    return (defenseLasts + (tuning.defenseDivisor * target.hp - defenseLasts) / tuning.hpDivisor) / attack;
}

}  // namespace

const UserClient* GameManager::nextUser() {
    BotUsers& bots = botUsers_;
    // A negative index means that no position was chosen yet, so the walk begins at a random place
    // near the start of the list.
    bots.index =
        bots.index < 0 ? engine::ruleRandom().between(0, BotUsers::kWindowSize) : saturate(bots.index + 1LL);
    store_.setInt(keys::kBotUserIndex, bots.index);

    // Running off the end of the file also leaves the window, and reading the file then starts over.
    const auto inWindow = [&bots] { return bots.index - bots.start < std::ssize(bots.window); };
    if (bots.window.empty() || !inWindow()) {
        // The start must move before the list is taken, because `takeBotUsers` cuts the new window
        // from there.
        bots.start = bots.index;
        bots.window.clear();
        takeBotUsers(ParserJson::parserUser());
    }
    // Asked again because the refill may have reset the index, or left the window empty when the
    // list is missing or has no entries.
    return inWindow() ? &bots.window[bots.index - bots.start] : nullptr;
}

void GameManager::checkIdxUser(int count) {
    if (botUsers_.index < count) return;
    // Names only two members, so the window is emptied as well and cannot be read against the new
    // start.
    botUsers_ = {.index = 0, .start = 0};
    store_.setInt(keys::kBotUserIndex, 0);
}

void GameManager::takeBotUsers(readers::List<UserClient> users) {
    if (!users) return;
    const int count = static_cast<int>(users->size());
    checkIdxUser(count);

    BotUsers& bots = botUsers_;
    // The start may equal the count, which gives an empty window instead of an iterator past the
    // end.
    bots.start = std::clamp(bots.start, 0, count);
    const auto first = users->begin() + bots.start;
    bots.window.assign(first, first + std::min(count - bots.start, BotUsers::kWindowSize));
}

const DataPlayConfig* GameManager::findDataforplayonline() {
    const std::vector<DataPlayConfig>& opponents = recordedOpponents();
    if (opponents.empty()) return nullptr;
    const FighterStats own = heroStats(currentHeroIndex());

    // Begins with the first record, so there is an answer even when no gap is below the widest
    // one. On a tie the earlier record stays.
    const DataPlayConfig* closest = &opponents.front();
    float smallestGap = kWidestGapInHits;
    for (const DataPlayConfig& record : opponents) {
        const FighterStats rival = getHero(record.hero)->statsAt(record.heroLevel, record.heroRank);
        // Without attack the gap is infinite or undefined, and either fails the comparison.
        const float gap =
            std::abs(hitsToDefeat(rival, own.attack, tuning) - hitsToDefeat(own, rival.attack, tuning));
        if (gap < smallestGap) {
            smallestGap = gap;
            closest = &record;
        }
    }
    return closest;
}
