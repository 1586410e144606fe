/*
 * Decides what the player should buy between battles and buys it by tapping through the game's
 * screens. A plan is reckoned for each hero on copies of the gold and gems, so the model changes
 * only when the plan is tapped out. The strongest plan wins, and shields are considered after it,
 * from the gems then left. Spending starts from the menu, and each purchase run returns there.
 */
#include <algorithm>

#include "Campaign.h"
#include "Model/GameManager.h"
#include "Model/ShopGoods.h"
#include "Screen/HeroScreen.h"
#include "support/Journeys.h"

namespace campaign {

namespace {

/// Gems beyond these pay before gold does, which is saved for the next hero.
constexpr int kGemsKeptForShields = 200;

GameManager& model() {
    return *GameManager::Instance();
}

/// What all the player's means would make of one hero.
struct Plan {
    int hero = 0;
    /// How the unlock, if one is needed, and then each level is paid for.
    std::vector<Currency> payments;
    int rankUps = 0;
    /// Blows dealt times blows borne; 0 for a hero out of reach.
    float strength = 0;
};

Plan planFor(int hero) {
    Plan plan{.hero = hero};
    int gold = model().getGold();
    int gems = model().getGem();
    const auto pay = [&](int inGold, int inGems) {
        // Refused only when neither purse covers the price, so whichever is charged below stays at
        // 0 or more.
        if (inGold > gold && inGems > gems) return false;
        // With 250 gems, a price of 40 leaves 210 and is paid in gems; a price of 60 would leave
        // 190, so gold pays if it can. If gold falls short, gems pay even below the reserve.
        const bool withGold = inGold <= gold && gems - inGems < kGemsKeptForShields;
        withGold ? gold -= inGold : gems -= inGems;
        plan.payments.push_back(withGold ? Currency::Gold : Currency::Gem);
        return true;
    };

    const Hero& record = *model().getHero(hero);
    if (model().getStateLockHero(hero) &&
        (hero == HeroScreen::kVideoHero || !pay(record.unlockGold, record.unlockGem))) {
        return plan;
    }
    // Levels are bought in order until one is unaffordable or needs a map level not yet unlocked,
    // since none can be skipped.
    int level = model().getLevelHero(hero);
    for (; level < record.lastLevel(); ++level) {
        const LevelHero& next = record.levelStep(level + 1);
        if (next.levelRequire > model().getMaplevelUnlock() || !pay(next.goldUp, next.gemUp)) break;
    }
    int rank = model().getRankHero(hero);
    // With 10 cards and steps of 4, 5 and 6, the count goes 6, 1, -5: the break comes before the
    // increments, so two rank-ups are planned.
    for (int cards = model().getCard(hero); rank < record.lastRank(); ++rank, ++plan.rankUps) {
        cards -= record.rankStep(rank + 1).cards.count;
        if (cards < 0) break;
    }
    const FighterStats stats = record.statsAt(level, rank);
    plan.strength = stats.attack * stats.hp;
    return plan;
}

Plan bestPlan() {
    Plan best = planFor(model().currentHeroIndex());
    for (int hero = 0; hero < kHeroCount; ++hero) {
        // Only a strictly stronger hero replaces the best so far, so a tie keeps the current hero
        // and avoids a needless switch.
        if (Plan plan = planFor(hero); plan.strength > best.strength) best = std::move(plan);
    }
    return best;
}

bool changesAnything(const Plan& plan) {
    return plan.hero != model().currentHeroIndex() || !plan.payments.empty() || plan.rankUps > 0;
}

void carryOut(GameDriver& game, const Plan& plan) {
    // The screen ignores the second half of a double tap.
    constexpr float kPauseSeconds = 0.5F;
    const auto tap = [&](engine::Vec2 button) {
        game.tap(button);
        game.run(kPauseSeconds);
    };
    game.tapPicture(Pic::MenuHeroes);
    game.settle();
    journey::turnCarouselTo(game, plan.hero);
    // Payments are tapped in the order planned, the unlock first and then the levels, each in the
    // currency reckoned for it.
    for (const Currency currency : plan.payments)
        tap(currency == Currency::Gold ? journey::kGoldButton : journey::kGemButton);
    for (int rankUps = 0; rankUps < plan.rankUps; ++rankUps) {
        tap(journey::kRankButton);
        tap(journey::kConfirmRankButton);
    }
    // A plan spends until the next step is out of reach, so planning again for the same hero must
    // find nothing left to do. Anything left, or an open popup, means a tap did not take effect.
    if (game.popup() || changesAnything(planFor(plan.hero)))
        throw DriverError("an upgrade was refused: " + game.describe());
    goToMenu(game);
}

const Goods& shields() {
    return *std::ranges::find(itemGoods(), BattleItem::Shield, &Goods::item);
}

bool wantsShields(bool stuck) {
    constexpr int kForOneBattle = 2;
    return stuck && model().getItem(BattleItem::Shield) < kForOneBattle &&
           model().getGem() >= shields().gemPrice;
}

void buyShields(GameDriver& game) {
    const int owned = model().getItem(BattleItem::Shield);
    game.tapLabel(Txt::Shop);
    game.tapLabel(Txt::ShopItems);
    game.run(1);
    game.tapPicture(shields().picture);
    // Waits for the count to rise above what was owned before, so leaving the shop cannot outrun
    // the purchase.
    game.waitFor([&] { return model().getItem(BattleItem::Shield) > owned; });
    goToMenu(game);
}

}  // namespace

bool wantsToSpend(bool stuck) {
    return changesAnything(bestPlan()) || wantsShields(stuck);
}

void spend(GameDriver& game, bool stuck) {
    if (const Plan plan = bestPlan(); changesAnything(plan)) carryOut(game, plan);
    // Asked only after the plan is carried out, as that may have used the gems for shields.
    if (wantsShields(stuck)) buyShields(game);
}

}  // namespace campaign
