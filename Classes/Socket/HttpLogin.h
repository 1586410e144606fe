#pragma once

#include <optional>
#include <string>

#include "Base/AppManager.h"

/// What the HTTP service answers to a login.
struct HttpLoginReply {
    std::string userName;
    std::string displayName;
    LoginType loginType = LoginType::GamesService;
    AppManager::LoginVerdict verdict;
    /// What a player who has none of them starts with.
    int gems = 0;
    int gold = 0;
    int wins = 0;
    int losses = 0;
};

std::string httpLoginUrl(const PlayerModel& player);

/// Nothing for a text that is no JSON object. A member that is missing or of another type reads as 0 or
/// empty.
std::optional<HttpLoginReply> readHttpLoginReply(std::string_view text);
