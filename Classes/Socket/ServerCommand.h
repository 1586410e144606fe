#pragma once

/// The game server's command numbers. Some are used in both directions, with different payloads.
enum class ServerCommand {
    Ping = -99,
    Provider = -1,
    Login = 0,
    JoinRoom = 2,
    CreateGame = 6,
    JoinTable = 19,
    LeaveTable = 20,
    Continue = 23,
    Logout = 25,
    Ready = 27,
    ListFriends = 28,
    AnswerInvite = 30,
    Money = 48,
    ReceivedMail = 51,
    DeleteMail = 53,
    Toast = 54,
    MessageBox = 55,
    JoinGame = 57,
    Resume = 62,
    GameOver = 63,
    Profile = 65,
    AddFriend = 66,
    RemoveFriend = 67,
    Chat = 96,
    Attack = 99,
    ClientMoney = 100,
    BossResult = 101,
    GiftCode = 104,
    Upgrade = 105,
    PowerUp = 107,
    ChangeAvatar = 108,
    BuyAvatar = 109,
    Avatars = 110,
    UseItem = 113,
    Platform = 125,
    SentMail = 148,
};

/// What the game calls itself before the game server and the HTTP service.
constexpr int kClientVersion = 112;
constexpr char kClientPlatform[] = "ANDROID";
