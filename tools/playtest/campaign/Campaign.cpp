/*
 * Plays the levels in order, visiting the menu between battles when there is something to collect
 * or buy, and keeps each battle for the summary. A level given up ends the campaign, as does a
 * DriverError, which also counts as a stall.
 */
#include "Campaign.h"

#include <cstdio>

#include "../Playtest.h"
#include "support/GameDriver.h"

namespace campaign {

namespace {

/// A level that takes more is a wall.
constexpr int kMostTries = 25;

/// False when the player gives up.
bool playLevel(GameDriver& game, int level, int wantedStars, std::vector<Battle>& battles) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        const bool stuck = tries > 0;
        if (hasErrands() || wantsToSpend(stuck)) {
            goToMenu(game);
            runErrands(game);
            spend(game, stuck);
        }
        startBattle(game, level);
        // The reference points into the vector, so it holds only until the next battle is added.
        const Battle& battle = battles.emplace_back(fight(game, stuck));
        printBattle(battle);
        if (battle.stars >= wantedStars) return true;
    }
    return false;
}

}  // namespace

}  // namespace campaign

int playCampaign(const CampaignOptions& options) {
    using namespace campaign;
    // Declared outside the try block, so the summary still covers the battles fought before a
    // stall.
    std::vector<Battle> battles;
    int level = 0;
    int stalls = 0;
    try {
        GameDriver game;
        game.setup = {.seed = options.seed, .showsTutorials = true, .offersDailyGift = true};
        game.start();
        followTutorials(game);
        while (level < kLevelCount && playLevel(game, level, options.stars, battles)) ++level;
        goToMenu(game);
        runErrands(game);
        game.stop();
    } catch (const DriverError& error) {
        ++stalls;
        std::printf("stalled at level %d: %s\n", level + 1, error.what());
    }
    printSummary(battles, stalls);
    return level == kLevelCount && stalls == 0 ? 0 : 1;
}
