/*
 * Decodes what the server sends into the plain structs of the header. Each reader takes its fields
 * in wire order, since a read moves the message on to the next field, and hands the finished
 * result to `ifIntact`, which drops it if the message ran short. Counts, gold and items that are
 * out of range are replaced along the way instead. The `applyTo` methods then copy an accepted
 * result into a `PlayerModel`.
 */
#include "Socket/ServerMessages.h"

#include "Socket/MyIO.h"
#include "engine/core/Log.h"

namespace {

constexpr int kLoginAccepted = 0;
constexpr int kJoinAccepted = 1;

// Has to wrap the last read. The arguments are evaluated before this body runs, so the check
// covers every field that went into `value`.
template <class T>
std::optional<T> ifIntact(T value, const Message& message) {
    if (message.getBuffer().isIntact()) return value;
    engine::log("Check_network: ignoring a damaged message, cmd = %d", message.commandNumber());
    return std::nullopt;
}

// Clamps instead of refusing the message: -5 reads as 0, and 2,000,000,000 as 1,000,000,000.
int count(Message& message) {
    return std::clamp(MyIO::readInt(message), 0, kLargestPeerNumber);
}

/// The game counts gold in 32 bits, and knows no debt.
int money(Message& message) {
    return std::max(static_cast<int>(MyIO::readLong(message)), 0);
}

// The wire carries whole tenths: 15 comes out as 1.5, and a negative number as 0.
float tenths(Message& message) {
    return static_cast<float>(count(message)) / 10;
}

BattleItem item(Message& message) {
    const auto read = static_cast<BattleItem>(MyIO::readInt(message));
    return isValid(read) ? read : BattleItem::None;
}

ServerText text(Message& message) {
    return {MyIO::readString(message), MyIO::readString(message)};
}

/// From its second field on.
TablePlayerInfo tablePlayer(std::string userName, Message& message) {
    TablePlayerInfo info;
    info.userName = std::move(userName);
    info.displayName = MyIO::readString(message);
    // Not kept, but it must be read to reach the level behind it.
    MyIO::readLong(message);
    // The list follows the wire, so moving an entry would put one stat's number into another's
    // field.
    for (int* field : {&info.playerLevel, &info.gold, &info.hero, &info.heroLevel, &info.heroRank,
                       &info.attack, &info.defense, &info.hp}) {
        *field = count(message);
    }
    for (ItemSlot& slot : info.slots) {
        slot = {item(message), count(message)};
        // The count has been read by now, so the next slot still starts in the right place. A slot
        // without a valid item keeps no count either.
        if (!isValid(slot.item)) slot = {};
    }
    info.valueD = MyIO::readInt(message);
    if (MyIO::readInt(message) == static_cast<int>(LoginType::SocialNetwork))
        info.loginType = LoginType::SocialNetwork;
    MyIO::readBoolean(message);
    MyIO::readBoolean(message);
    return info;
}

}  // namespace

// Does not look at `refusal`. A refused reply would leave the player with empty names and no gold,
// so callers check that first.
void LoginReply::applyTo(PlayerModel& player) const {
    player.gold = gold;
    player.userName = userName;
    player.displayName = displayName;
    player.playerLevel = playerLevel;
    player.serverValueA = valueA;
    player.serverValueB = valueB;
    player.serverValueC = valueC;
    player.levelProgress = levelProgress;
    player.serverText = text;
    player.serverValueD = valueD;
    player.reset();
}

void TablePlayerInfo::applyTo(PlayerModel& rival) const {
    rival.userName = userName;
    rival.displayName = displayName;
    rival.playerLevel = playerLevel;
    rival.gold = gold;
    rival.setHero(hero, heroLevel, heroRank);
    rival.baseAttack = attack;
    rival.baseDefense = defense;
    rival.baseHp = hp;
    rival.reset();
    // Set after `reset`, like the two fields below, so the message's values stand whatever `reset`
    // does to them.
    rival.slots = slots;
    rival.serverValueD = valueD;
    rival.loginType = loginType;
}

// Gives nothing for a damaged message, a reply with only `refusal` for a refused login, and
// otherwise a full reply. `valueA` to `valueD` are taken as sent, so unlike the counts they may be
// negative.
std::optional<LoginReply> readLoginReply(Message& message) {
    LoginReply reply;
    if (MyIO::readByte(message) != kLoginAccepted) {
        reply.refusal = text(message);
        return ifIntact(reply, message);
    }
    reply.gold = money(message);
    reply.userName = MyIO::readString(message);
    MyIO::readString(message);
    reply.displayName = MyIO::readString(message);
    reply.playerLevel = count(message);
    MyIO::readInt(message);
    for (int* field : {&reply.valueA, &reply.valueB, &reply.valueC}) *field = MyIO::readInt(message);
    reply.levelProgress = count(message);
    reply.text = MyIO::readString(message);
    MyIO::readByte(message);
    reply.valueD = MyIO::readInt(message);
    return ifIntact(reply, message);
}

// The second field is a reason after a refusal and a user name otherwise. For the player "an", a
// reply of 1, "binh" and a player's fields fills `rival`, while 1, "an", two skipped strings, 500
// and 0 gives `isOwn`, a stake of 500 and no rival. An accepted join by someone else always sets
// `rival`, which `WaitScreen::onJoinTB` relies on.
std::optional<JoinTableReply> readJoinTableReply(Message& message, const std::string& ownUserName) {
    JoinTableReply reply;
    const bool accepted = MyIO::readByte(message) == kJoinAccepted;
    const std::string userOrReason = MyIO::readString(message);
    if (!accepted) {
        reply.refusal = userOrReason;
    } else if (userOrReason != ownUserName) {
        reply.rival = tablePlayer(userOrReason, message);
    } else {
        reply.isOwn = true;
        MyIO::readString(message);
        MyIO::readString(message);
        reply.stake = count(message);
        if (MyIO::readInt(message) >= 1) reply.rival = tablePlayer(MyIO::readString(message), message);
    }
    return ifIntact(reply, message);
}

// The elements of a braced list are evaluated from left to right, which is the order on the wire.

std::optional<AttackReport> readAttackReport(Message& message) {
    return ifIntact(AttackReport{MyIO::readString(message), count(message), count(message), count(message)},
                    message);
}

std::optional<PowerUpReport> readPowerUpReport(Message& message) {
    PowerUpReport report;
    report.user = MyIO::readString(message);
    // Health comes before defense here, whereas `tablePlayer` reads defense first.
    for (float* stat : {&report.increase.attack, &report.increase.hp, &report.increase.defense})
        *stat = tenths(message);
    return ifIntact(report, message);
}

// The amount is not clamped, so it can be negative.
std::optional<GameOverReport> readGameOverReport(Message& message) {
    return ifIntact(GameOverReport{MyIO::readString(message), MyIO::readInt(message)}, message);
}

std::optional<ServerText> readServerText(Message& message) {
    return ifIntact(text(message), message);
}

std::optional<int> readStatus(Message& message) {
    return ifIntact<int>(MyIO::readByte(message), message);
}

std::optional<int> readMoney(Message& message) {
    return ifIntact(money(message), message);
}

std::optional<std::string> readUserName(Message& message) {
    return ifIntact(MyIO::readString(message), message);
}

std::optional<BattleItem> readUsedItem(Message& message) {
    return ifIntact(item(message), message);
}
