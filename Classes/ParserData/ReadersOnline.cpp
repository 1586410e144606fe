// Other players: bot users, recorded opponents, rankings and score lists.

#include <algorithm>

#include "Base/StringUtil.h"
#include "ParserData/Json.h"
#include "ParserData/ReaderParts.h"
#include "ParserData/Readers.h"

namespace readers {
namespace {

UserClient botUser(Json json) {
    return UserClient::create(json["fbid"].text(), json["username"].text());
}

// What an honest recording holds, with room to spare. A rival past these would be unbeatable, or never
// move, so such a number condemns the whole file, as it does in a hero's.
/// A strike's damage in tenths of the fighter's attack: the game's own recordings reach 38 of them.
constexpr int kMostStrikeTenths = 1'000;
constexpr int kMostCombo = 2;
/// A strike's flags: the bits of the bombs, lasers and colour bombs that it set off.
constexpr int kAllFlags = 1 | 2 | 4;
/// The power-ups, from healing to attack.
constexpr int kFirstPowerUp = 1;
constexpr int kLastPowerUp = 3;
constexpr int kMostDelayMs = 60'000;
constexpr int kMostItemsInSlot = 100;

bool inRange(int value, int least, int most) {
    return value >= least && value <= most;
}

bool isHonest(const EatM& event) {
    if (!inRange(event.delay, 0, kMostDelayMs)) return false;
    switch (event.kind) {
        case PlayEvent::Attack:
            return inRange(event.value1, 0, kMostStrikeTenths) && inRange(event.value2, 0, kMostCombo) &&
                   inRange(event.value3, 0, kAllFlags);
        case PlayEvent::HitTaken:
            return inRange(event.value1, 0, kMostStat) && inRange(event.value2, 0, kMostStat);
        case PlayEvent::PowerUp:
            return inRange(event.value1, kFirstPowerUp, kLastPowerUp);
        case PlayEvent::Item:
            return inRange(event.value1, 0, kBattleItemCount - 1);
    }
    return false;
}

DataPlayConfig recordedOpponent(Json json) {
    DataPlayConfig record{json["idxhero"].index(kHeroCount), json["lvhero"].index(kMostSteps),
                          json["rankhero"].index(kMostSteps)};
    const Json slots = json["itemsue"];
    record.itemFromString(slots.text());
    slots.require(
        std::ranges::all_of(record.slots,
                            [](const ItemSlot& slot) { return inRange(slot.count, 0, kMostItemsInSlot); }),
        "holds a count out of range");
    const Json events = json["list"];
    if (events.require(record.listdataFromString(events.text()), "holds an incomplete event"))
        events.require(std::ranges::all_of(record.events, isHonest), "holds an event out of range");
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
