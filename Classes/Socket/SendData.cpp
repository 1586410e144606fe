/*
 * Builds the messages the game sends, and sends some of them. `compose` starts a message for a
 * command and appends each argument with the `put` overload for its type, so the order and types
 * of the arguments are the payload's layout. Methods that return a `Message` leave the sending to
 * the caller; the `void` ones send it themselves, either straight to the socket or through
 * `AppManager`.
 */
#include "Socket/SendData.h"

#include <md5.h>

#include "Base/AppManager.h"
#include "Base/Util.h"
#include "Model/Counters.h"
#include "Model/GameManager.h"
#include "Socket/MyIO.h"
#include "Socket/SocketHandler.h"

using enum ServerCommand;

namespace {

// A field's type decides its form on the wire.
void put(std::int8_t value, Message& message) {
    MyIO::writeByte(value, message);
}
void put(bool value, Message& message) {
    MyIO::writeBoolean(value, message);
}
void put(std::int16_t value, Message& message) {
    MyIO::writeShort(value, message);
}
void put(int value, Message& message) {
    MyIO::writeInt(value, message);
}
void put(std::int64_t value, Message& message) {
    MyIO::writeLong(value, message);
}
void put(const std::string& text, Message& message) {
    MyIO::writeString(text, message);
}
// Without this overload a `const char*` would go to `put(bool)`, because a pointer converts to
// `bool` in preference to `std::string`.
void put(const char* text, Message& message) {
    MyIO::writeString(text, message);
}

// The fold writes the fields from left to right. An `int` 7 takes four bytes, 00 00 00 07, and a
// `std::int16_t` 7 takes two, 00 07, so changing an argument's type changes the message.
template <class... Fields>
Message compose(ServerCommand command, const Fields&... fields) {
    Message message(command);
    (put(fields, message), ...);
    return message;
}

// Goes past the session's own `sendMessage`, which passes messages on only once the player is
// logged in. `login` and `reConnect` depend on that, as they are sent earlier.
void sendDirect(Message message) {
    SocketHandler::getInstance()->sendMessage(std::move(message));
}

void sendAndWait(Message message) {
    AppManager::getInstance()->sendMessage(std::move(message), true);
}

std::string md5Of(const std::string& text) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    // `MD5Data` fills `digits` with 32 hexadecimal digits and a null and returns a pointer to
    // them; the conversion to a string copies them before the array is gone.
    return MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digits.data());
}

}  // namespace

Message SendData::createMsgPing() {
    return compose(Ping);
}

Message SendData::createMsgJoinRandom(int stakeIndex) {
    GameManager& game = *GameManager::Instance();
    const int hero = game.currentHeroIndex();
    const FighterStats stats = game.heroStats(hero);
    Message message =
        compose(JoinTable, stakeIndex, game.getGold(), hero, game.getLevelHero(hero), game.getRankHero(hero),
                truncateToInt(stats.hp), truncateToInt(stats.attack), truncateToInt(stats.defense));
    // The slots follow without a count of their own, so the reader has to know how many there are.
    for (const ItemSlot& slot : AppManager::getInstance()->player().slots) {
        put(static_cast<int>(slot.item), message);
        put(slot.count, message);
    }
    return message;
}

Message SendData::createMsgExitTB() {
    return compose(LeaveTable);
}

// The fields are not in the order of the parameters: a call with 50, 1, 2, 3, 4, 0 sends 50, 3, 1,
// 2, 4, 0.
Message SendData::createMsgAttack(int damage, int bombs, int lasers, int colourBombs, int combo, int flags) {
    return compose(Attack, damage, colourBombs, bombs, lasers, combo, flags);
}

Message SendData::createMsgIncreaswIndex(int powerUp) {
    return compose(PowerUp, powerUp);
}

void SendData::useItem(int item, int value) {
    AppManager::getInstance()->sendMessage(compose(UseItem, item, value));
}

void SendData::sendProvider() {
    sendDirect(compose(Provider, std::int8_t{0}, kClientPlatform));
}

void SendData::login(LoginType type, const std::string& user, const std::string& password,
                     const std::string& deviceId) {
    sendProvider();
    Message message =
        compose(Login, static_cast<std::int8_t>(type), user, md5Of(password), kClientVersion, deviceId, 0);
    // One login type has an extra field at the end; for the others the payload stops at the 0.
    if (type == LoginType::GamesService) put(Util::getLanguage(), message);
    sendDirect(std::move(message));
}

void SendData::reConnect(const std::string& user, const std::string& password) {
    sendDirect(compose(Resume, user, md5Of(password), SocketHandler::getInstance()->lastActiveTime()));
}

// Kept by the design, and called by nothing in the game.

Message SendData::createMsgReadly() {
    return compose(Ready);
}

Message SendData::createMsgContinue() {
    return compose(Continue);
}

Message SendData::createUpdateOvergameBoss(int result, int /*unsent*/) {
    return compose(BossResult, result);
}

Message SendData::createMsgChatTB(const std::string& text) {
    return compose(Chat, text);
}

Message SendData::createMsgListFriend(int value) {
    return compose(ListFriends, value);
}

Message SendData::createMsgAddFriend(const std::string& name) {
    return compose(AddFriend, name);
}

Message SendData::createMsgUnFriend(const std::string& name) {
    return compose(RemoveFriend, name);
}

Message SendData::createMsgAvatars() {
    return compose(Avatars);
}

Message SendData::createMsgChangeAvatar(int avatar) {
    return compose(ChangeAvatar, avatar);
}

// Two bytes here, against four in `createMsgChangeAvatar`, so an avatar above 32767 does not fit.
Message SendData::createMsgBuyAvatar(int avatar) {
    return compose(BuyAvatar, static_cast<std::int16_t>(avatar));
}

Message SendData::createMsgCreateNewGame(const std::string& text, int value) {
    return compose(CreateGame, text, value);
}

Message SendData::createMsgResponseInvite(const std::string& name, bool accepts) {
    return compose(AnswerInvite, name, accepts);
}

void SendData::onGiftCode(const std::string& code) {
    sendAndWait(compose(GiftCode, code));
}

void SendData::onUpdateClientMoney(int money) {
    sendAndWait(compose(ClientMoney, money));
}

void SendData::onGetProfile(const std::string& name) {
    sendAndWait(compose(Profile, name));
}

void SendData::onUpgrade(int first, int second, int third) {
    sendAndWait(compose(Upgrade, first, second, third));
}

// Only sends the command; `OnlineSession::logout` is what resets the session's own state.
void SendData::onLogout() {
    sendDirect(compose(Logout));
}

void SendData::onJoinGame(char game) {
    sendDirect(compose(JoinGame, static_cast<std::int8_t>(game)));
}

// The room goes as one signed byte, so it must lie between -128 and 127.
void SendData::onJoinRoom(int room) {
    sendDirect(compose(JoinRoom, static_cast<std::int8_t>(room)));
}

void SendData::onGetSendedMessage() {
    sendDirect(compose(SentMail));
}

void SendData::onGetReceiverMessage() {
    sendDirect(compose(ReceivedMail));
}

void SendData::onDelMessage(int id) {
    sendDirect(compose(DeleteMail, id));
}

// Sends the same platform value as `sendProvider`, here ahead of the text.
void SendData::sendPlatform(const std::string& text) {
    sendDirect(compose(Platform, kClientPlatform, text));
}

int SendData::bytes2Int(const void* bytes) {
    return Util::byteToInt(bytes);
}
