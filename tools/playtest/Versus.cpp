/*
 * Plays matches for a stake with a random hero and random items, and checks that the gold moved by
 * exactly the stake. playVersus() hands playVersusGame() to runBatch(), which runs it in a game of
 * its own each time and reports what it throws.
 */
#include "Model/GameManager.h"
#include "Play/PlayScreen.h"
#include "Playtest.h"
#include "Socket/BetDia.h"
#include "engine/core/Log.h"
#include "support/VersusRoad.h"

using engine::Random;

namespace {

void equipAnyHero(GameDriver& game, Random& dice) {
    GameManager& manager = *GameManager::Instance();
    const int hero = dice.below(kHeroCount);
    manager.unlockHeroBuyInapp(hero);
    // The hero is drawn first, since the highest level and rank depend on which one it is.
    manager.setHeroLevel(hero, dice.between(0, manager.getHero(hero)->lastLevel()));
    manager.setHeroRank(hero, dice.between(0, manager.getHero(hero)->lastRank()));
    manager.setCurrHero(hero);
    game.app().player().setCurrHero(hero);
    for (int item = 0; item < kBattleItemCount; ++item)
        manager.AddItem(dice.below(5), static_cast<BattleItem>(item));
}

/// From the waiting room to the result popup.
void playMatch(GameDriver& game, Random& dice, int stake) {
    // Read in the waiting room, before the stake is settled. With a stake of 500, a win must end
    // 500 above this figure and a loss 500 below it.
    const int before = GameManager::Instance()->getGold();
    for (int taps = dice.below(10); taps > 0; --taps) {
        versus_road::packItem(game, static_cast<BattleItem>(dice.below(kBattleItemCount)));
    }
    versus_road::awaitBattle(game);
    playUnruly(game, dice);

    const bool won = game.screen<PlayScreen>()->state() == BattleState::Won;
    const int gained = GameManager::Instance()->getGold() - before;
    if (gained != (won ? stake : -stake)) {
        throw DriverError(
            engine::format("a %s for a stake of %d brought %d gold", won ? "win" : "loss", stake, gained));
    }
}

void playVersusGame(GameDriver& game, Random& dice) {
    equipAnyHero(game, dice);
    const Stake& stake = kStakes[dice.below(kStakes.size())];
    // Twice the stake, so that a lost first match still leaves enough for the replay.
    GameManager::Instance()->addGold(2 * stake.gold);

    versus_road::openStakes(game);
    versus_road::enterWaitingRoom(game, stake.caption);
    playMatch(game, dice, stake.gold);
    if (!dice.chance(0.2F)) return;
    game.tapLabel(Txt::Replay);
    game.settle();
    playMatch(game, dice, stake.gold);
}

}  // namespace

int playVersus(const BatchOptions& options) {
    return runBatch(options, playVersusGame);
}
