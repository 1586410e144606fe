/*
 * Reads and writes the player's counts directly in the store, each under its own key, so a change
 * shows at the next read. Gold, gems, items and cards go through `changeBalance`, which refuses a
 * total below 0, while wins and losses are added without that test. `grant` picks the balance from
 * the kind of reward.
 */
#include "Model/Counters.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "engine/io/Store.h"

using engine::store;

int GameManager::getGold() const {
    return store().getInt(keys::kGold);
}

bool GameManager::addGold(int amount) {
    return changeBalance(keys::kGold, amount);
}

int GameManager::getGem() const {
    return store().getInt(keys::kGems);
}

bool GameManager::addGem(int amount) {
    return changeBalance(keys::kGems, amount);
}

int GameManager::getItem(BattleItem item) const {
    return store().getInt(keys::item(item));
}

bool GameManager::AddItem(int count, BattleItem item) {
    // The index is tested first, so an invalid item gives false before a key is made from it.
    return isValid(item) && changeBalance(keys::item(item), count);
}

int GameManager::getCard(int hero) const {
    return store().getInt(keys::cards(hero));
}

bool GameManager::AddCard(int count, int hero) {
    return isHeroIndex(hero) && changeBalance(keys::cards(hero), count);
}

int GameManager::getWin() const {
    return store().getInt(keys::kWins);
}

void GameManager::addWin(int count) {
    addToStored(keys::kWins, count);
}

int GameManager::getLose() const {
    return store().getInt(keys::kLosses);
}

void GameManager::addLose(int count) {
    addToStored(keys::kLosses, count);
}

void GameManager::grant(const Item4Play& reward) {
    // `reward.id` is an item for one kind and a hero for another; an id out of range pays nothing,
    // and `grant` does not report it.
    switch (reward.kind) {
        case RewardKind::Gold:
            addGold(reward.amount);
            break;
        case RewardKind::Gem:
            addGem(reward.amount);
            break;
        case RewardKind::Item:
            AddItem(reward.amount, BattleItem{reward.id});
            break;
        case RewardKind::Card:
            AddCard(reward.amount, reward.id);
            break;
        case RewardKind::Experience:
            addXp(reward.amount);
            break;
    }
}
