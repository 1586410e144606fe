// Other players: bot users, recorded opponents, rankings and score lists.

#include "Base/StringUtil.h"
#include "ParserData/Json.h"
#include "ParserData/Readers.h"

namespace readers {
namespace {

UserClient botUser(Json json) {
    return UserClient::create(json["fbid"].text(), json["username"].text());
}

DataPlayConfig recordedOpponent(Json json) {
    DataPlayConfig record{json["idxhero"].index(kHeroCount), json["lvhero"].integer(0),
                          json["rankhero"].integer(0)};
    record.itemFromString(json["itemsue"].text());
    const Json events = json["list"];
    events.require(record.listdataFromString(events.text()), "holds an incomplete event");
    return record;
}

void readHeroes(Json json, InfoRank& row) {
    for (const std::string& pair : StringUtil::split(json.text(), ';')) {
        const std::vector<int> numbers = StringUtil::splitInts(pair, ',');
        if (!json.require(numbers.size() >= 2, "holds an incomplete pair")) return;
        row.heroIds.push_back(numbers[0]);
        row.heroLevels.push_back(numbers[1]);
    }
}

InfoRank rankingRow(Json json) {
    InfoRank row{.userName = json["username"].text(),
                 .displayName = json["displayname"].text(),
                 .typeLogin = json["typelogin"].integer(),
                 .money = json["money"].integer(),
                 .coin = json["coin"].integer(),
                 .crystal = json["crystal"].integer(),
                 .level = json["level"].integer(),
                 .wins = json["win"].integer(),
                 .losses = json["lose"].integer(),
                 .points = json["point"].integer()};
    if (const Json heroes = json["levelhero"]; heroes.isText()) readHeroes(heroes, row);
    return row;
}

}  // namespace

List<UserClient> botUsers(std::string_view text) {
    return parseJson(text, [](Json root) { return root["RECORDS"].list(botUser); });
}

List<DataPlayConfig> recordedOpponents(std::string_view text) {
    return parseJson(text, [](Json root) {
        std::vector<DataPlayConfig> records;
        for (const Json& member : root.members()) records.push_back(recordedOpponent(member));
        return records;
    });
}

std::optional<RankReply> ranking(std::string_view text) {
    return parseJson(text, [](Json root) {
        RankReply reply;
        if (const Json rows = root["arr"]; rows.isArray()) reply.rows = rows.list(rankingRow);
        if (const Json rank = root["rank"]; rank.isInteger()) reply.ownRank = rank.integer();
        return reply;
    });
}

List<ScoreModel> scores(std::string_view text) {
    return parseJson(text, [](Json root) { return root.list(score); });
}

ScoreModel score(const Json& entry) {
    const auto text = [](const Json& value) { return value.isNull() ? std::string() : value.text(); };
    return {text(entry["user"]["id"]), text(entry["user"]["name"]), entry["score"].integer()};
}

}  // namespace readers
