/*
 * Plays whole battles through the game's own input, with random disturbances, to find seeds at
 * which the game gets stuck. runBatch gives each battle a new GameDriver and dice, and calls the
 * function it was handed; playLevel readies a hero and a level and leaves the fight to playUnruly.
 * There the bot waits for each turn while disturb meddles, and makeMove then plays. A DriverError
 * thrown on the way is counted as a stall, and the batch goes on.
 */
#include <chrono>
#include <cinttypes>
#include <cstdio>

#include "Dialog/MenuSettingDialog.h"
#include "Model/GameManager.h"
#include "Playtest.h"
#include "engine/core/Clock.h"
#include "support/BattleBot.h"

using engine::Random;

namespace {

/// A mismatched pair could trade scratches for ever; the promise is about each move, so this many will do.
constexpr int kMostMoves = 40;

int anyCell(Random& dice) {
    return dice.below(board::kCellCount);
}

void pauseForAWhile(GameDriver& game, BattleBot& bot, Random& dice) {
    dice.chance(0.5F) ? game.pressBack() : bot.tapPause();
    // The press may come when the battle does not open the dialog, and then there is nothing to
    // close.
    if (!game.popup<MenuSettingDialog>()) return;
    game.run(dice.real(0, 4));
    dice.chance(0.5F) ? game.pressBack() : game.tapLabel(Txt::Continue);
}

void disturb(GameDriver& game, BattleBot& bot, Random& dice) {
    // With a popup up or the battle over, a stray tap could press a button that the caller means
    // to deal with itself.
    if (game.popup() || bot.battle().isOver()) return;
    if (dice.chance(0.002F)) pauseForAWhile(game, bot, dice);
    if (dice.chance(0.001F)) bot.tapItemSlot(dice.below(kItemSlotCount));
    if (dice.chance(0.003F)) game.tap(board::centreOf(anyCell(dice)));
}

/// Real boards rarely hold more than two specials, and it is their chain reactions that go wrong.
void sowSpecials(const PlayScreen& battle, Random& dice) {
    for (int count = dice.between(2, 14); count > 0; --count) {
        BrelvinPice* piece = battle.pieceAt(anyCell(dice));
        if (piece->special == Special::None)
            PlayScreen::makeSpecial(piece, static_cast<Special>(dice.between(1, 3)));
    }
}

void makeMove(GameDriver& game, BattleBot& bot, Random& dice) {
    if (dice.chance(0.05F)) sowSpecials(bot.battle(), dice);
    // Read after the sowing, so that the swaps are chosen with the new specials on the board.
    const board::Grid grid = bot.battle().grid();
    if (dice.chance(0.2F)) {
        // Most likely a wrong swap, and the next follows on its heels.
        const std::vector<Swap> swaps = everySwap(grid);
        bot.drag(swaps[dice.below(static_cast<int>(swaps.size()))]);
        game.step(dice.between(8, 24));
        // The first swap may have led to a popup, which the second would then touch instead of the
        // board.
        if (game.popup()) return;
    }
    dice.chance(0.5F) ? bot.drag(bestSwap(grid)) : bot.tapBoth(bestSwap(grid));
}

void playLevel(GameDriver& game, Random& dice) {
    GameManager& manager = *GameManager::Instance();
    const int hero = dice.below(kHeroCount);
    const int level = dice.below(kLevelCount);
    // Scales the level to the hero's own range: a level halfway through the game asks for half of
    // the hero's last level. The dice then shift that by up to 6, and the clamp keeps it within
    // what the hero has.
    const int fittingHeroLevel = level * manager.getHero(hero)->lastLevel() / kLevelCount;
    manager.unlockHeroBuyInapp(hero);
    manager.setHeroLevel(
        hero, std::clamp(fittingHeroLevel + dice.between(-6, 6), 0, manager.getHero(hero)->lastLevel()));
    manager.setCurrHero(hero);
    game.app().player().setCurrHero(hero);
    for (int item = 0; item < kItemSlotCount; ++item)
        manager.AddItem(dice.below(5), static_cast<BattleItem>(item));

    BattleBot(game).enter(level);
    playUnruly(game, dice);
    while (game.popup() && manager.getMana() >= kManaPerBattle && dice.chance(0.3F)) {
        game.step(dice.below(120));
        game.tapLabel(Txt::Replay);
        playUnruly(game, dice);
    }
}

}  // namespace

void playUnruly(GameDriver& game, Random& dice) {
    BattleBot bot(game);
    bot.meanwhile = [&] { disturb(game, bot, dice); };
    for (int moves = 0; bot.awaitTurn(); ++moves) {
        // After 40 moves the rival is left with 1 hp, so that the next harm done to it should
        // finish the battle; the loop itself still ends only when awaitTurn() says so.
        if (moves == kMostMoves) game.app().rival().hp = 1;
        makeMove(game, bot, dice);
    }
}

int runBatch(const BatchOptions& options, void (*battle)(GameDriver&, Random&)) {
    const auto began = std::chrono::steady_clock::now();
    double gameSeconds = 0;
    int stalls = 0;
    for (int played = 0; played < options.count; ++played) {
        // One seed feeds both the game and the dice, and each battle has its own: from 100, three
        // battles use 100, 101 and 102. The seed printed for a stall can thus be run alone, with a
        // count of 1.
        const std::uint64_t seed = options.seed + played;
        try {
            GameDriver game;
            game.setup.seed = seed;
            game.start();
            const std::int64_t start = engine::clock::nowSeconds();
            Random dice(seed);
            battle(game, dice);
            // This is time on the game's clock, set against the steady clock below. A stalled
            // battle adds none, though its real time still counts.
            gameSeconds += static_cast<double>(engine::clock::nowSeconds() - start);
            game.stop();
        } catch (const DriverError& error) {
            ++stalls;
            std::printf("seed %" PRIu64 ": %s\n", seed, error.what());
        }
    }
    const std::chrono::duration<double> real = std::chrono::steady_clock::now() - began;
    std::printf("{\"battles\": %d, \"stalls\": %d, \"times_real_time\": %.0f}\n", options.count, stalls,
                gameSeconds / real.count());
    return stalls == 0 ? 0 : 1;
}

int playBattles(const BatchOptions& options) {
    return runBatch(options, playLevel);
}
