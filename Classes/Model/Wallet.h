#pragma once

#include <string_view>

#include "Model/GameTypes.h"
#include "ParserData/Records.h"

namespace engine {
class Store;
}

/// The player's balances of gold, gems, battle items and hero cards, and the tally of versus wins and losses,
/// each kept in the store under its own key. A negative amount spends, and is refused with false, changing
/// nothing, when too little is there.
class Wallet {
public:
    /// `store` must outlive the wallet.
    explicit Wallet(engine::Store& store) : store_(store) {}

    int gold() const;
    bool addGold(int amount);
    int gems() const;
    bool addGems(int amount);
    int items(BattleItem item) const;
    bool addItems(BattleItem item, int count);
    int cards(int hero) const;
    bool addCards(int hero, int count);
    int wins() const;
    void addWins(int count);
    int losses() const;
    void addLosses(int count);

    /// Pays a price in what the key holds: gold, gems or one hero's cards.
    bool pay(std::string_view key, int price);
    /// A reward of any kind but experience, which is not kept here; false for one it cannot hold.
    bool credit(const Item4Play& reward);

private:
    engine::Store& store_;
};
