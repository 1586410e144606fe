#pragma once

#include <algorithm>

// The numbers behind these enums are those of the configuration files, the saved state and the server.

constexpr int kHeroCount = 7;
constexpr int kBossCount = 7;
constexpr int kLevelCount = 70;
/// The last of each run of levels is a boss's.
constexpr int kLevelsPerBoss = kLevelCount / kBossCount;
constexpr int kBattleItemCount = 5;
constexpr int kItemSlotCount = 3;
constexpr int kPieceColourCount = 6;
constexpr int kRankingCount = 4;
constexpr int kMaxStars = 3;
/// Steps in one round of the daily gift, and of the online gift.
constexpr int kGiftStepCount = 7;
/// Mana refills up to here; gifts and purchases may go beyond.
constexpr int kManaCap = 50;
constexpr int kManaPerBattle = 5;

constexpr bool isHeroIndex(int index) {
    return index >= 0 && index < kHeroCount;
}
constexpr int nearestHero(int index) {
    return std::clamp(index, 0, kHeroCount - 1);
}

/// `None` marks an empty slot of the item bar.
enum class BattleItem { None = -1, Magic, Health, Shield, Fog, Hide };

constexpr bool isValid(BattleItem item) {
    return item >= BattleItem::Magic && item <= BattleItem::Hide;
}

/// A panel of the currency header. `None` asks only for a refresh.
enum class Currency { None = -1, Gem, Gold, Mana };

/// A won versus match pays back its stake this many times; the stake was taken when the match began.
constexpr long long kVersusPayout = 2;

/// What an `Item4Play` stands for. Targets and collected drops give 3 and 4 a meaning of their own.
enum class RewardKind { Gold, Gem, Item, Card, Experience, Pieces = 3, Time = 4 };

/// What makes a level's drop appear.
enum class DropTrigger { Heal, DefenseUp, AttackUp, Bomb, ColourBomb, Laser };

enum class PrizeType { Gold = 1, Gem, Mana, Item, Card };

enum class Ranking { Rich, Level, Wins, Event };

enum class LoginType { GamesService, SocialNetwork };

enum class MatchState { None, Joined, RivalSeated };

/// How an unlock, a level-up or a rank-up went. Only `Done` changes anything.
enum class UpgradeResult { AtLimit = -1, CannotPay, Done, AlreadyUnlocked };

/// The types left out (2 and 4) are counters that nothing reports to.
enum class AchievementType {
    LoggedIn = 0,
    LevelsPassedLow = 1,
    StarsEarned = 3,
    BattlesLost = 5,
    LevelsPassedMid = 6,
    ThreeStarLevels = 7,
    LevelsPassedHigh = 8,
    DropsCollected = 9,
    BestAttack = 10,
};

/// The types left out (1, 4 and 5) are counters that nothing reports to.
enum class MissionType { BattlesWon = 0, DropsCollected = 2, HeroLevelUps = 3, VersusWon = 6 };
