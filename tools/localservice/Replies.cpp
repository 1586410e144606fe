/*
 * Builds the JSON bodies that the service sends. Login and ranking both fill a Player and let it
 * write the shared keys into a Reply, then add keys of their own. For a ranking each player
 * becomes a finished JSON text first, and those texts are then set into the array of an outer
 * Reply. Nothing is kept between calls, so the same arguments give the same text.
 */
#include "tools/localservice/Replies.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <vector>

namespace localservice {
namespace {

/// Writes one JSON object.
class Reply {
public:
    // The object is opened here and closed by finish(), so finish() is called once, after the last
    // key.
    Reply() { writer_.StartObject(); }

    void put(const char* key, int number) {
        writer_.Key(key);
        writer_.Int(number);
    }

    void put(const char* key, const std::string& text) {
        writer_.Key(key);
        writer_.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }

    // Each element must already be a complete JSON object, such as finish() returns: it is copied
    // in raw, neither escaped nor checked.
    void put(const char* key, const std::vector<std::string>& objects) {
        writer_.Key(key);
        writer_.StartArray();
        for (const std::string& object : objects)
            writer_.RawValue(object.data(), object.size(), rapidjson::kObjectType);
        writer_.EndArray();
    }

    std::string finish() {
        writer_.EndObject();
        return text_.GetString();
    }

private:
    // Declared ahead of the writer, which is constructed on it.
    rapidjson::StringBuffer text_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_{text_};
};

struct Player {
    Account account;
    int gold = 0;
    int gems = 0;
    int level = 0;
    int wins = 0;
    int losses = 0;
    int eventPoints = 0;

    // The array's order must follow that of Board, whose value is the index; at() throws for a
    // value beyond it.
    int pointsOn(Board board) const {
        return std::array{gold, level, wins, eventPoints}.at(static_cast<int>(board));
    }

    void writeTo(Reply& reply) const {
        reply.put("username", account.userName);
        reply.put("displayname", account.displayName);
        reply.put("typelogin", account.loginType);
        reply.put("money", 0);
        reply.put("coin", gold);
        reply.put("crystal", gems);
        reply.put("level", level);
        reply.put("win", wins);
        reply.put("lose", losses);
    }
};

std::vector<Player> inventPlayers() {
    constexpr std::array kNames{"Rookwing", "Saltmoon", "Inkfeather", "Tidecaller", "Brindle",  "Quạ Đêm",
                                "Gullbane", "Nightjar", "Marrow",     "Driftwood",  "Ashplume", "Pebble"};
    std::vector<Player> players;
    for (const char* name : kNames) {
        const int number = static_cast<int>(players.size()) + 1;
        // Each factor shuffles 1 to 12 differently, so that no two rankings agree.
        const auto place = [number](int factor) { return number * factor % 13; };
        // 13 is prime, so no product here is a multiple of it and every factor gives the twelve
        // players the places 1 to 12, once each. Player 3 has 3 * 5 % 13 = 2 for gold, hence
        // 14700. A thirteenth name would get 0 for everything.
        players.push_back({.account = {"player" + std::to_string(number), name},
                           .gold = place(5) * 7350,
                           .gems = place(3) * 41,
                           .level = place(7) * 3,
                           .wins = place(11) * 17,
                           .losses = place(2) * 6,
                           .eventPoints = place(4) * 125});
    }
    return players;
}

}  // namespace

std::string loginReply(const Account& account, const LoginVerdict& verdict) {
    Reply reply;
    // The values follow the order of Player's fields: the level is 1 for everyone, and the event
    // points stay 0.
    Player{account, verdict.gold, verdict.gems, 1, verdict.wins, verdict.losses}.writeTo(reply);
    reply.put("allowonline", 0);
    reply.put("linkupdate", verdict.updateLink);
    reply.put("isban", verdict.banned ? 1 : 0);
    reply.put("isupdate", verdict.update);
    reply.put("status", 1);
    return reply.finish();
}

std::string rankingReply(Board board) {
    std::vector<Player> players = inventPlayers();
    // No two players tie on any board, so the order does not depend on how the sort treats equals.
    std::ranges::sort(players, std::greater(),
                      [board](const Player& player) { return player.pointsOn(board); });
    std::vector<std::string> rows;
    for (const Player& player : players) {
        Reply row;
        player.writeTo(row);
        row.put("point", player.pointsOn(board));
        row.put("levelhero", "0," + std::to_string(player.level));
        rows.push_back(row.finish());
    }
    Reply reply;
    reply.put("arr", rows);
    // Twelve rows put the asker at 13.
    reply.put("rank", static_cast<int>(rows.size()) + 1);
    return reply.finish();
}

}  // namespace localservice
