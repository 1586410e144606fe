#pragma once

#include <optional>
#include <string>

#include "Model/PlayerModel.h"
#include "Socket/Message.h"

// What the game server says. A reader takes in a whole message before anything acts on it, and gives nothing
// for one that is cut short or makes no sense. Counts and stats come out between 0 and `kLargestPeerNumber`.

/// Leaves room for the sums that the game does with such a number.
constexpr int kLargestPeerNumber = 1'000'000'000;

struct ServerText {
    std::string standard;
    std::string vietnamese;

    const std::string& in(bool isVietnamese) const { return isVietnamese ? vietnamese : standard; }
};

struct LoginReply {
    /// Set when the login was refused, and nothing else is.
    std::optional<ServerText> refusal;
    int gold = 0;
    std::string userName;
    std::string displayName;
    int playerLevel = 0;
    int valueA = 0;
    int valueB = 0;
    int valueC = 0;
    int levelProgress = 0;
    std::string text;
    int valueD = 0;

    void applyTo(PlayerModel& player) const;
};

struct TablePlayerInfo {
    std::string userName;
    std::string displayName;
    int playerLevel = 0;
    int gold = 0;
    int hero = 0;
    int heroLevel = 0;
    int heroRank = 0;
    int attack = 0;
    int defense = 0;
    int hp = 0;
    std::array<ItemSlot, kItemSlotCount> slots;
    int valueD = 0;
    LoginType loginType = LoginType::GamesService;

    /// Brings the hero, its level and its rank into range.
    void applyTo(PlayerModel& rival) const;
};

struct JoinTableReply {
    /// Set when the join was refused, and nothing else is.
    std::optional<std::string> refusal;
    /// The player has been seated, as opposed to someone else at the player's table.
    bool isOwn = false;
    /// Only with the player's own join.
    int stake = 0;
    std::optional<TablePlayerInfo> rival;
};

struct AttackReport {
    std::string attacker;
    /// What the struck side is left with.
    int defense = 0;
    int hp = 0;
    int combo = 0;
};

struct PowerUpReport {
    std::string user;
    FighterStats increase;
};

struct GameOverReport {
    std::string winner;
    int amount = 0;
};

std::optional<LoginReply> readLoginReply(Message& message);
std::optional<JoinTableReply> readJoinTableReply(Message& message, const std::string& ownUserName);
std::optional<AttackReport> readAttackReport(Message& message);
std::optional<PowerUpReport> readPowerUpReport(Message& message);
std::optional<GameOverReport> readGameOverReport(Message& message);
std::optional<ServerText> readServerText(Message& message);

// Messages of a single field.

std::optional<int> readStatus(Message& message);
std::optional<int> readMoney(Message& message);
std::optional<std::string> readUserName(Message& message);
/// An unknown item reads as `BattleItem::None`.
std::optional<BattleItem> readUsedItem(Message& message);
