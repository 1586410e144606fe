/*
 * Prints a campaign's results: a readable line for a single battle, and one line of JSON for the
 * whole list. tally() adds up the battles in a range of levels for the rates and means, while
 * stars and tries are gathered level by level. Levels count from 0 in the data and from 1 in the
 * readable line.
 */
#include <algorithm>
#include <array>
#include <cstdio>

#include "Base/AppManager.h"
#include "Campaign.h"
#include "Model/GameManager.h"

namespace campaign {

namespace {

/// Tries and wins over a stretch of levels.
struct Tally {
    int tries = 0;
    int wins = 0;
    int moves = 0;

    // With no tries the divisor becomes 1, so an unplayed stretch gives 0 and not NaN.
    double winRate() const { return static_cast<double>(wins) / std::max(tries, 1); }
    double movesABattle() const { return static_cast<double>(moves) / std::max(tries, 1); }
};

// The range is half open: 10 levels from 0 take in levels 0 to 9.
Tally tally(const std::vector<Battle>& battles, int firstLevel, int levelCount) {
    Tally sum;
    for (const Battle& battle : battles) {
        if (battle.level < firstLevel || battle.level >= firstLevel + levelCount) continue;
        ++sum.tries;
        sum.wins += battle.won ? 1 : 0;
        sum.moves += battle.moves;
    }
    return sum;
}

}  // namespace

void printBattle(const Battle& battle) {
    // Hero, gold and gems are read from the live game, not from the battle, so they show the state
    // at the time of the call.
    GameManager& model = *GameManager::Instance();
    const PlayerModel& hero = AppManager::getInstance()->player();
    std::printf(
        "level %2d %-4s stars %d moves %2d seconds %3d items %d | %-8s level %2d rank %d | gold %5d gems "
        "%3d\n",
        battle.level + 1, battle.won ? "won" : "lost", battle.stars, battle.moves, battle.seconds,
        battle.itemsUsed, model.getHero(hero.hero)->name.c_str(), hero.heroLevel + 1, hero.heroRank + 1,
        model.getGold(), model.getGem());
}

void printSummary(const std::vector<Battle>& battles, int stalls) {
    constexpr int kStretch = 10;
    const Tally all = tally(battles, 0, kLevelCount);
    const Tally first = tally(battles, 0, kStretch);
    const Tally last = tally(battles, kLevelCount - kStretch, kStretch);

    std::array<int, kLevelCount> stars{};
    std::array<int, kLevelCount> tries{};
    for (const Battle& battle : battles) {
        // A later battle on the same level overwrites the stars of an earlier one, while its tries
        // add up. The level indexes both arrays, so it must lie from 0 to kLevelCount - 1.
        stars[battle.level] = battle.stars;
        ++tries[battle.level];
    }
    const auto levelsWith = [&](int least) {
        return static_cast<int>(std::ranges::count_if(stars, [least](int count) { return count >= least; }));
    };
    std::printf(
        "{\"levels_won\": %d, \"battles\": %d, \"stalls\": %d, \"win_rate_first_ten\": %.2f, "
        "\"win_rate_last_ten\": %.2f, \"moves_mean\": %.1f, \"moves_first_ten\": %.1f, \"moves_last_ten\": "
        "%.1f, "
        "\"three_star_levels\": %d, \"most_tries\": %d}\n",
        levelsWith(1), all.tries, stalls, first.winRate(), last.winRate(), all.movesABattle(),
        first.movesABattle(), last.movesABattle(), levelsWith(kMaxStars), std::ranges::max(tries));
}

}  // namespace campaign
