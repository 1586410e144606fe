#pragma once

#include <span>

#include "ParserData/Records.h"
#include "ParserData/ResIds.h"

/// Something the shop offers, for gems or for a rewarded video.
struct Goods {
    static constexpr int kForVideo = 0;

    Pic picture = Pic::None;
    /// `None` for a battle item.
    Currency currency = Currency::None;
    int amount = 0;
    int gemPrice = kForVideo;
    BattleItem item = BattleItem::None;

    bool forVideo() const { return gemPrice == kForVideo; }
    /// Hands it over for nothing, as a video's bonus.
    void grant() const;
    /// Takes the price in gems and then hands it over. False, with nothing changed, when the player has too
    /// few gems.
    bool buy() const;

private:
    /// Mana has no such kind.
    Item4Play asReward() const;
};

/// In the order shown. Each list ends with its video bonus.
using GoodsList = std::span<const Goods>;

GoodsList gemGoods();
GoodsList goldGoods();
GoodsList manaGoods();
/// The five battle items, and then the mana.
GoodsList itemGoods();
