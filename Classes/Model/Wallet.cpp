#include "Model/Wallet.h"

#include "Model/Counters.h"
#include "Model/StoreKeys.h"
#include "engine/io/Store.h"

using engine::store;

int Wallet::gold() const {
    return store().getInt(keys::kGold);
}

bool Wallet::addGold(int amount) const {
    return changeBalance(keys::kGold, amount);
}

int Wallet::gems() const {
    return store().getInt(keys::kGems);
}

bool Wallet::addGems(int amount) const {
    return changeBalance(keys::kGems, amount);
}

int Wallet::items(BattleItem item) const {
    return store().getInt(keys::item(item));
}

bool Wallet::addItems(BattleItem item, int count) const {
    return isValid(item) && changeBalance(keys::item(item), count);
}

int Wallet::cards(int hero) const {
    return store().getInt(keys::cards(hero));
}

bool Wallet::addCards(int hero, int count) const {
    return isHeroIndex(hero) && changeBalance(keys::cards(hero), count);
}

int Wallet::wins() const {
    return store().getInt(keys::kWins);
}

void Wallet::addWins(int count) const {
    addToStored(keys::kWins, count);
}

int Wallet::losses() const {
    return store().getInt(keys::kLosses);
}

void Wallet::addLosses(int count) const {
    addToStored(keys::kLosses, count);
}

bool Wallet::pay(std::string_view key, int price) {
    return changeBalance(key, -std::int64_t{price});
}

bool Wallet::credit(const Item4Play& reward) const {
    switch (reward.kind) {
        case RewardKind::Gold:
            return addGold(reward.amount);
        case RewardKind::Gem:
            return addGems(reward.amount);
        case RewardKind::Item:
            return addItems(BattleItem{reward.id}, reward.amount);
        case RewardKind::Card:
            return addCards(reward.id, reward.amount);
        default:
            return false;
    }
}
