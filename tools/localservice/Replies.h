#pragma once

#include <string>

namespace localservice {

/// What the service says to every login, besides the identity it was given.
struct LoginVerdict {
    int gold = 1000;
    int gems = 20;
    int wins = 0;
    int losses = 0;
    bool banned = false;
    /// 1 offers an update and 2 forces it.
    int update = 0;
    std::string updateLink;
};

struct Account {
    std::string userName;
    std::string displayName;
    /// As the service counts: 0 for the social network, 1 for the games service.
    int loginType = 1;
};

enum class Board { Rich, Level, Wins, Event };

std::string loginReply(const Account& account, const LoginVerdict& verdict);
/// Invented players, best first and always the same, with the asker placed just behind them.
std::string rankingReply(Board board);

}  // namespace localservice
