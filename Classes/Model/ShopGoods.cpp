/*
 * Holds the shop's fixed price lists and carries out a purchase. The list functions hand out views
 * of constant arrays, which last as long as the program. buy charges the gems and then calls
 * grant, which adds mana directly and turns everything else into a reward for GameManager.
 */
#include "Model/ShopGoods.h"

#include <array>

#include "Model/GameManager.h"

namespace {

// The price is for all five together: Magic at 50 comes to 10 gems apiece.
constexpr Goods fiveOf(BattleItem item, int gemPrice) {
    return {shopItemPic(item), Currency::None, 5, gemPrice, item};
}

constexpr std::array kGems{Goods{Pic::ShopGems, Currency::Gem, 10, Goods::kForVideo}};

constexpr std::array kGold{
    Goods{shopGoldPic(4), Currency::Gold, 100000, 10000},
    Goods{shopGoldPic(3), Currency::Gold, 40000, 4000},
    Goods{shopGoldPic(2), Currency::Gold, 10000, 1000},
    Goods{shopGoldPic(1), Currency::Gold, 4000, 400},
    Goods{shopGoldPic(0), Currency::Gold, 500, 50},
    Goods{shopGoldPic(0), Currency::Gold, 100, Goods::kForVideo},
};

// The battle items must stay in front, one entry for each, because manaGoods finds the mana by
// skipping kBattleItemCount entries.
constexpr std::array kItemsAndMana{
    fiveOf(BattleItem::Magic, 50),
    fiveOf(BattleItem::Health, 80),
    fiveOf(BattleItem::Shield, 100),
    fiveOf(BattleItem::Fog, 60),
    fiveOf(BattleItem::Hide, 60),
    Goods{shopManaPic(2), Currency::Mana, 100, 150},
    Goods{shopManaPic(1), Currency::Mana, 30, 50},
    Goods{shopManaPic(0), Currency::Mana, 10, Goods::kForVideo},
};

}  // namespace

void Goods::grant() const {
    GameManager* game = GameManager::Instance();
    // Mana is no kind of reward: only the shop and the online gift hand it out.
    if (currency == Currency::Mana) {
        game->addMana(amount);
        return;
    }
    game->grant(asReward());
}

Item4Play Goods::asReward() const {
    switch (currency) {
        case Currency::Gem:
            return {.name = {}, .kind = RewardKind::Gem, .amount = amount};
        case Currency::Gold:
            return {.name = {}, .kind = RewardKind::Gold, .amount = amount};
        // Battle items carry Currency::None and end up here. Mana would too, and pass for an item,
        // which is why grant deals with it first.
        default:
            return {.name = {}, .kind = RewardKind::Item, .id = static_cast<int>(item), .amount = amount};
    }
}

bool Goods::buy() const {
    // Payment comes first: when addGem refuses, nothing is handed out.
    if (!GameManager::Instance()->addGem(-gemPrice)) return false;
    grant();
    return true;
}

GoodsList gemGoods() {
    return kGems;
}

GoodsList goldGoods() {
    return kGold;
}

GoodsList manaGoods() {
    return itemGoods().subspan(kBattleItemCount);
}

// The whole array, with the mana after the battle items.
GoodsList itemGoods() {
    return kItemsAndMana;
}
