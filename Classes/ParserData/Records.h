#pragma once

#include <string>
#include <vector>

#include "Model/GameTypes.h"

// The configuration of heroes, levels and the meta-game, as plain values. Indices count from 0, whatever
// the files do.

/// A description in both languages.
struct Described {
    std::string desvn;
    std::string desen;

    /// The one in the player's language.
    const std::string& getDes() const;
};

/// A number of one hero's cards.
struct CardAmount {
    int hero = 0;
    int count = 0;

    bool operator==(const CardAmount&) const = default;
};

struct RankHero : Described {
    int index = 0;
    /// Bonus on attack, defense and HP, in percent.
    int power = 0;
    /// The price of reaching this rank; may be another hero's cards.
    CardAmount cards;
};

struct LevelHero {
    int attack = 0;
    int defense = 0;
    int blood = 0;
    /// The prices of reaching this level.
    int goldUp = 0;
    int gemUp = 0;
    int timeFire = 0;
    /// The map level to pass before a hero may reach this level.
    int levelRequire = 0;
};

struct FighterStats {
    float attack = 0;
    float defense = 0;
    float hp = 0;
};

/// A hero, or a boss (which has no ranks and no prices).
struct Hero : Described {
    int id = 0;
    std::string name;
    CardAmount unlockCards;
    int unlockGold = 0;
    int unlockGem = 0;
    std::vector<RankHero> ranks;
    std::vector<LevelHero> levels;

    /// Copies of the saved state, kept up to date by `GameManager`.
    bool locked = true;
    int level = 0;
    int rank = 0;

    /// An index outside the list gives the nearest step.
    const LevelHero& levelStep(int index) const;
    const RankHero& rankStep(int index) const;
    int lastLevel() const;
    int lastRank() const;
    FighterStats statsAt(int levelIndex, int rankIndex) const;

    void freeData();
};

/// A reward, a three-star target or something collected in a battle.
struct Item4Play {
    std::string name;
    RewardKind kind = RewardKind::Gold;
    /// The battle item, the hero or the piece colour, as the kind says.
    int id = -1;
    int amount = 0;

    bool operator==(const Item4Play&) const = default;
};

struct ItemDrop {
    std::string name;
    DropTrigger trigger = DropTrigger::Heal;
    RewardKind kind = RewardKind::Pieces;
    int subtype = 0;
    int count = 0;
};

struct LevelMap : Described {
    int id = 0;
    int boss = 0;
    int bossLevel = 0;
    /// Seconds within which a win earns the time star.
    int starTime = 0;
    std::vector<Item4Play> starTargets;
    std::vector<Item4Play> firstRewards;
    std::vector<Item4Play> replayRewards;
    std::vector<ItemDrop> drops;

    void freeData();
};

struct BaseItemPlay {
    int id = 0;
    int type = 0;
    /// How many the player had at start; `GameManager::getItem` has the current count.
    int owned = 0;
    int value = 0;
    /// Set by the battle while the item's slot recharges.
    bool cooling = false;
    /// In seconds.
    float reuseTime = 0;
    float effectTime = 0;
    int gemPrice = 0;
    int goldPrice = 0;
    CardAmount cards;
};

/// One place on the item bar.
struct ItemSlot {
    BattleItem item = BattleItem::None;
    int count = 0;

    bool operator==(const ItemSlot&) const = default;
};

struct DailyGiftM {
    int gems = 0;
    int gold = 0;
    CardAmount cards;
};

struct OnlineGiftM {
    int gems = 0;
    int gold = 0;
    int mana = 0;
    float time = 0;
};

struct SpinGift {
    PrizeType type = PrizeType::Gold;
    int value = 0;
    /// The battle item or the hero.
    int subtype = 0;
};

/// Where a level's node stands on the world map.
struct MapSelect {
    int id = 0;
    int x = 0;
    int y = 0;
};

/// What achievements, missions and chests have in common.
struct Goal : Described {
    int target = 0;
    /// Store keys: of the progress, and of the flag that says the gifts were taken.
    std::string key;
    std::string keyGift;
    /// Gold before gems.
    std::vector<Item4Play> gifts;
};

struct InfoAchievement : Goal {
    AchievementType type{};
    std::string name;
};

/// A daily mission or a mission chest.
struct InfoMission : Goal {
    MissionType type{};
};

/// A bot rival.
struct UserClient {
    std::string fbid;
    std::string username;

    static UserClient create(std::string fbid, std::string username) {
        return {std::move(fbid), std::move(username)};
    }
};

struct InfoRank {
    std::string userName;
    std::string displayName;
    /// In the service's own numbering, where 0 is a social-network account.
    int typeLogin = 0;
    int money = 0;
    int coin = 0;
    int crystal = 0;
    int level = 0;
    int wins = 0;
    int losses = 0;
    int points = 0;
    /// Always of equal length.
    std::vector<int> heroIds;
    std::vector<int> heroLevels;
};

/// One entry of the social network's leaderboard.
struct ScoreModel {
    std::string id;
    std::string name;
    int score = 0;
};

/// Delivered by remote configuration, so its numbers are unchecked until the code is redeemed.
struct GiftCodeM {
    std::string code;
    bool active = false;
    int gold = 0;
    int gems = 0;
    int itemId = -1;
    int itemCount = 0;
    int cardHero = -1;
    int cardCount = 0;
    /// The hero to unlock; 0 for none.
    int hero = 0;
};
