#pragma once

#include <array>
#include <string>

#include "ParserData/Records.h"

struct DataPlayConfig;

/// One side of a battle, and who is behind it: the player, a boss or a rival.
struct PlayerModel {
    std::string userName;
    /// In memory only.
    std::string password;
    std::string displayName = "Player";
    LoginType loginType = LoginType::GamesService;
    /// 1 once the HTTP service has accepted a login.
    int loginState = 0;
    bool online = false;

    int gold = 0;
    int gems = 0;

    /// The stats as they stand during a battle.
    float hp = 0;
    float defense = 0;
    float attack = 0;
    std::array<ItemSlot, kItemSlotCount> slots;
    /// The stats a battle starts with.
    int baseHp = 0;
    int baseDefense = 0;
    int baseAttack = 0;

    /// The hero, or the boss.
    int hero = 0;
    int heroLevel = 0;
    int heroRank = 0;
    int playerLevel = 1;
    /// The highest map level won.
    int levelProgress = 0;
    /// What a recorded rival replays. It belongs to `GameManager`.
    const DataPlayConfig* recordedPlay = nullptr;
    /// The player's place in each `Ranking`; 0 until the service has told.
    std::array<int, kRankingCount> ranks{};

    /// Sent by the game server with a login or a join, and only kept.
    int serverValueA = 0;
    int serverValueB = 0;
    int serverValueC = 0;
    int serverValueD = 0;
    std::string serverText;

    void initPlayer();
    /// Back to the base stats.
    void reset();

    /// One of the player's heroes, at the level and rank it has. An unknown index gives the first hero.
    void setCurrHero(int index);
    /// These two bring their arguments into range.
    void setHero(int index, int level, int rank);
    void setBoss(int index, int level);

    /// Orders the slots by item. An empty slot can stay between two filled ones.
    void sortItem();
};
