#include <algorithm>

#include "Campaign.h"
#include "Model/GameManager.h"
#include "support/BattleBot.h"

namespace campaign {

namespace {

constexpr float kThinkingSeconds = 2;
/// Potions are kept for when so few of the boss's blows would end the battle.
constexpr float kBlowsOfDanger = 2;
/// A shield raised at this share of the hero's HP may recharge in time for another.
constexpr float kShieldFrom = 0.6F;

/// Taps the item's slot, and says whether one was spent: it may be recharging.
bool use(GameDriver& game, BattleItem item) {
    const auto& slots = game.app().player().slots;
    const auto slot = std::ranges::find(slots, item, &ItemSlot::item);
    const int before = slot == slots.end() ? 0 : slot->count;
    if (before == 0) return false;
    BattleBot(game).tapItemSlot(static_cast<int>(slot - slots.begin()));
    return slot->count < before;
}

/// Answers the number of items used.
int defend(GameDriver& game, bool justHurt, bool stuck) {
    const PlayerModel& hero = game.app().player();
    const bool inDanger = hero.hp <= kBlowsOfDanger * game.app().rival().attack;
    const bool worn = hero.hp <= kShieldFrom * static_cast<float>(hero.baseHp);
    int used = 0;
    if (inDanger && justHurt && use(game, BattleItem::Health)) ++used;
    // Shields are dear, and kept for a level that has already resisted.
    if (stuck && worn && use(game, BattleItem::Shield)) ++used;
    return used;
}

/// Makes the best swap in sight, or sets off a special by magic when that is only a plain three. Answers the
/// number of items used.
int attack(GameDriver& game, BattleBot& bot) {
    const board::Grid grid = bot.battle().grid();
    const Swap swap = bestSwap(grid);
    const auto special = std::ranges::find_if(grid, [](const board::Cell& cell) {
        return cell.special == Special::Bomb || cell.special == Special::Laser;
    });
    if (swap.worth == board::kShortestRun && special != grid.end() && use(game, BattleItem::Magic)) {
        game.tap(board::centreOf(static_cast<int>(special - grid.begin())));
        return 1;
    }
    bot.drag(swap);
    return 0;
}

}  // namespace

Battle fight(GameDriver& game, bool stuck) {
    BattleBot bot(game);
    Battle battle{.level = bot.battle().level()};
    for (float hpBefore = 0; bot.awaitTurn(); ++battle.moves) {
        game.run(kThinkingSeconds);
        // A boss that shoots hands back the turn while its bolt, which may be the last, is still in the air.
        if (!bot.awaitTurn()) break;
        battle.itemsUsed += defend(game, game.app().player().hp < hpBefore, stuck);
        hpBefore = game.app().player().hp;
        battle.itemsUsed += attack(game, bot);
    }
    battle.won = bot.battle().state() == BattleState::Won;
    battle.seconds = bot.battle().seconds();
    battle.stars = GameManager::Instance()->getStarMaplevel(battle.level);
    return battle;
}

}  // namespace campaign
