/*
 * Builds the address for a login over HTTP and reads the JSON text of the answer; it sends nothing
 * itself. The reply's members go through numberOf and textOf, which put a default in place of a
 * missing or mistyped one, so a reply with gaps still yields a result.
 */
#include "Socket/HttpLogin.h"

#include "Base/StringUtil.h"
#include "FBHelper/ServiceSettings.h"
#include "ParserData/Json.h"
#include "Socket/ServerCommand.h"
#include "engine/core/Log.h"

namespace {

// The service numbers the two kinds of account the other way round.
constexpr int kServiceSocialNetwork = 0;
constexpr int kServiceGamesService = 1;

int numberOf(const Json& member) {
    return member.isInteger() ? member.integer() : 0;
}

std::string textOf(const Json& member) {
    return member.isText() ? member.text() : std::string();
}

AppManager::LoginVerdict verdictOf(const Json& reply) {
    using enum AppManager::LoginVerdict::Update;
    // 1 is an optional update and 2 a forced one; another number, such as 0 or 3, means none.
    const int update = numberOf(reply["isupdate"]);
    // Online play needs a number other than 0, so a reply without this member does not allow it.
    return {.allowOnline = numberOf(reply["allowonline"]) != 0,
            .update = update == 1 ? Optional : (update == 2 ? Forced : None),
            .banned = numberOf(reply["isban"]) == 1,
            .updateLink = textOf(reply["linkupdate"])};
}

}  // namespace

std::string httpLoginUrl(const PlayerModel& player) {
    // Both names are encoded because a character such as & in them would otherwise start a new
    // parameter.
    return serviceSettings().httpUrl(engine::format(
        "/zoretservice/login?username=%s&displayname=%s&password=&typelogin=%d&version=%d&platform=%s",
        StringUtil::urlencode(player.userName).c_str(), StringUtil::urlencode(player.displayName).c_str(),
        player.loginType == LoginType::GamesService ? kServiceGamesService : kServiceSocialNetwork,
        kClientVersion, kClientPlatform));
}

std::optional<HttpLoginReply> readHttpLoginReply(std::string_view text) {
    return parseJson(text, [](const Json& reply) {
        // A missing type reads as 0, which is the service's number for the social network, so such
        // a reply counts as that.
        const bool social = numberOf(reply["typelogin"]) == kServiceSocialNetwork;
        return HttpLoginReply{.userName = textOf(reply["username"]),
                              .displayName = textOf(reply["displayname"]),
                              .loginType = social ? LoginType::SocialNetwork : LoginType::GamesService,
                              .verdict = verdictOf(reply),
                              .gems = numberOf(reply["crystal"]),
                              .gold = numberOf(reply["coin"]),
                              .wins = numberOf(reply["win"]),
                              .losses = numberOf(reply["lose"])};
    });
}
