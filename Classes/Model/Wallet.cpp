/*
 * Maps each balance to its store key and leaves the arithmetic to shared helpers. No amount is
 * cached, so every getter asks the store. Balances go through changeBalance, whose refusal reaches
 * the caller, while the win and loss tallies go through addToStored and report nothing.
 */
#include "Model/Wallet.h"

#include "Model/Counters.h"
#include "Model/StoreKeys.h"
#include "engine/io/Store.h"

int Wallet::gold() const {
    return store_.getInt(keys::kGold);
}

bool Wallet::addGold(int amount) {
    return changeBalance(store_, keys::kGold, amount);
}

int Wallet::gems() const {
    return store_.getInt(keys::kGems);
}

bool Wallet::addGems(int amount) {
    return changeBalance(store_, keys::kGems, amount);
}

int Wallet::items(BattleItem item) const {
    return store_.getInt(keys::item(item));
}

bool Wallet::addItems(BattleItem item, int count) {
    // The item is tested first, so an unknown one never forms a key.
    return isValid(item) && changeBalance(store_, keys::item(item), count);
}

int Wallet::cards(int hero) const {
    return store_.getInt(keys::cards(hero));
}

bool Wallet::addCards(int hero, int count) {
    return isHeroIndex(hero) && changeBalance(store_, keys::cards(hero), count);
}

int Wallet::wins() const {
    return store_.getInt(keys::kWins);
}

void Wallet::addWins(int count) {
    addToStored(store_, keys::kWins, count);
}

int Wallet::losses() const {
    return store_.getInt(keys::kLosses);
}

void Wallet::addLosses(int count) {
    addToStored(store_, keys::kLosses, count);
}

bool Wallet::pay(std::string_view key, int price) {
    // Widened before the minus sign, because the negative of the lowest int does not fit an int. A
    // price of 50 becomes a change of -50.
    return changeBalance(store_, key, -std::int64_t{price});
}

bool Wallet::credit(const Item4Play& reward) {
    switch (reward.kind) {
        case RewardKind::Gold:
            return addGold(reward.amount);
        case RewardKind::Gem:
            return addGems(reward.amount);
        case RewardKind::Item:
            // The id is a plain number here; addItems refuses it if it is no valid item.
            return addItems(BattleItem{reward.id}, reward.amount);
        case RewardKind::Card:
            return addCards(reward.id, reward.amount);
        default:
            return false;
    }
}
