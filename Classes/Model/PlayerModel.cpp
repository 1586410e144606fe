/*
 * Copies a hero's or boss's stats from its record into the base fields, and from there into the
 * floats a battle works on. setCurrHero looks up the player's own level and rank and leaves the
 * rest to setHero. setHero and setBoss both finish with reset, so choosing a fighter also restores
 * full stats.
 */
#include "Model/PlayerModel.h"

#include <algorithm>

#include "Model/Counters.h"
#include "Model/GameManager.h"

void PlayerModel::initPlayer() {
    baseHp = baseDefense = baseAttack = 0;
    playerLevel = 1;
    online = false;
    reset();
}

void PlayerModel::reset() {
    hp = static_cast<float>(baseHp);
    defense = static_cast<float>(baseDefense);
    attack = static_cast<float>(baseAttack);
}

void PlayerModel::setCurrHero(int index) {
    if (!isHeroIndex(index)) index = 0;
    GameManager* game = GameManager::Instance();
    setHero(index, game->getLevelHero(index), game->getRankHero(index));
}

void PlayerModel::setHero(int index, int level, int rank) {
    hero = nearestHero(index);
    const Hero& record = *GameManager::Instance()->getHero(hero);
    heroLevel = std::clamp(level, 0, record.lastLevel());
    heroRank = std::clamp(rank, 0, record.lastRank());

    const FighterStats stats = record.statsAt(heroLevel, heroRank);
    baseHp = truncateToInt(stats.hp);
    baseDefense = truncateToInt(stats.defense);
    baseAttack = truncateToInt(stats.attack);
    // Has to follow the three base stats, because it copies them; any earlier, the battle would
    // start with the former fighter's numbers.
    reset();
}

void PlayerModel::setBoss(int index, int level) {
    hero = std::clamp(index, 0, kBossCount - 1);
    const Hero& record = *GameManager::Instance()->getBoss(hero);
    heroLevel = std::clamp(level, 0, record.lastLevel());

    const LevelHero& step = record.levelStep(heroLevel);
    baseHp = step.blood;
    baseDefense = step.defense;
    baseAttack = step.attack;
    reset();
}

// A selection sort that swaps in place: slots holding 2, empty, 0, 1 end as 0, empty, 1, 2. An
// empty first slot does get filled, because the mark starts above every item.
void PlayerModel::sortItem() {
    // An empty slot takes over the mark of the pass before, so nothing later moves into it.
    BattleItem lowest{kBattleItemCount};
    for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
        if (isValid(slot->item)) lowest = slot->item;
        auto chosen = slot;
        for (auto other = slot + 1; other != slots.end(); ++other) {
            if (isValid(other->item) && other->item < lowest) {
                lowest = other->item;
                chosen = other;
            }
        }
        std::iter_swap(slot, chosen);
    }
}
