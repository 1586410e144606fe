#pragma once

#include <string>

#include "Model/GameTypes.h"
#include "Socket/Message.h"

/// Everything the game can say to the game server. Game thread only.
class SendData {
public:
    // Built for the caller to send.

    static Message createMsgPing();
    /// Asks for a seat, with the player's gold, hero and item slots as they are now.
    static Message createMsgJoinRandom(int stakeIndex);
    static Message createMsgExitTB();
    static Message createMsgAttack(int damage, int bombs, int lasers, int colourBombs, int combo, int flags);
    static Message createMsgIncreaswIndex(int powerUp);

    // Sent through the session, without the spinner.

    static void useItem(int item, int value);

    // Sent straight to the socket, whether or not the player is logged in.

    static void sendProvider();
    static void login(LoginType type, const std::string& user, const std::string& password,
                      const std::string& deviceId);
    static void reConnect(const std::string& user, const std::string& password);

    // Kept by the design, and called by nothing in the game (at the end of SendData.cpp).

    static Message createMsgReadly();
    static Message createMsgContinue();
    static Message createUpdateOvergameBoss(int result, int /*unsent*/);
    static Message createMsgChatTB(const std::string& text);
    static Message createMsgListFriend(int value);
    static Message createMsgAddFriend(const std::string& name);
    static Message createMsgUnFriend(const std::string& name);
    static Message createMsgAvatars();
    static Message createMsgChangeAvatar(int avatar);
    static Message createMsgBuyAvatar(int avatar);
    static Message createMsgCreateNewGame(const std::string& text, int value);
    static Message createMsgResponseInvite(const std::string& name, bool accepts);
    /// These go through the session, and show the spinner.
    static void onGiftCode(const std::string& code);
    static void onUpdateClientMoney(int money);
    static void onGetProfile(const std::string& name);
    static void onUpgrade(int first, int second, int third);
    /// These go straight to the socket.
    static void onLogout();
    static void onJoinGame(char game);
    static void onJoinRoom(int room);
    static void onGetSendedMessage();
    static void onGetReceiverMessage();
    static void onDelMessage(int id);
    static void sendPlatform(const std::string& text);
    /// The server has no commands for these, so nothing is sent.
    static void onDailyGift() {}
    static void onSendMessage(const std::string& /*to*/, const std::string& /*title*/,
                              const std::string& /*text*/) {}
    static void onReadMessage(int /*id*/) {}
    static int bytes2Int(const void* bytes);
    static std::string cvtInt(int value) { return std::to_string(value); }
};
