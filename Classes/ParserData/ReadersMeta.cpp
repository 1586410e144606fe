// Gifts, the wheel, the world map, achievements and missions.

#include "ParserData/ReaderParts.h"
#include "ParserData/Readers.h"

namespace readers {
namespace {

DailyGiftM dailyGift(Json json) {
    return {json["gem"].integer(), json["gold"].integer(), cardAmount(json["card"])};
}

OnlineGiftM onlineGift(Json json) {
    return {json["gem"].integer(), json["gold"].integer(), json["mana"].integer(), json["time"].real()};
}

// The type is read first because it decides whether there is a subtype. For an item subType must
// be a valid battle item, for a card it is any integer, and for other prizes the key is not read
// and the subtype stays 0.
SpinGift wheelPrize(Json json) {
    SpinGift prize{
        PrizeType{json["type"].integer(static_cast<int>(PrizeType::Gold), static_cast<int>(PrizeType::Card))},
        json["value"].integer()};
    if (prize.type == PrizeType::Item) prize.subtype = json["subType"].index(kBattleItemCount);
    if (prize.type == PrizeType::Card) prize.subtype = json["subType"].integer();
    return prize;
}

MapSelect mapPosition(Json json) {
    return {json["id"].integer(), json["posx"].integer(), json["posy"].integer()};
}

// Builds the part shared by achievements, missions and chests. The caller passes texts and gems,
// since not every format has them.
Goal goal(Json json, Described texts, int gems) {
    Goal record{std::move(texts), json["value"].integer(), json["key"].text(), json["key_gift"].text()};
    const int gold = json["gift_gold"].integer();
    // A gift of 0 or less gets no entry: 500 gold and 0 gems give a list of one, and no gift at
    // all gives an empty list. Gold must be added first, as Goal promises that order.
    if (gold > 0) record.gifts.push_back({.kind = RewardKind::Gold, .amount = gold});
    if (gems > 0) record.gifts.push_back({.kind = RewardKind::Gem, .amount = gems});
    return record;
}

// The English text is under "des" in these lists, not under "desen" as in the battle files.
Described goalTexts(Json json) {
    return {json["desvn"].text(), json["des"].text()};
}

InfoAchievement achievement(Json json) {
    return {goal(json, goalTexts(json), json["gift_gem"].integer()), AchievementType{json["type"].integer(0)},
            json["name"].text()};
}

// Passes 0 gems, so a mission gives gold or nothing, and a gift_gem in its entry is not read.
InfoMission mission(Json json) {
    return {goal(json, goalTexts(json), 0), MissionType{json["type"].integer(0)}};
}

// Chests have no descriptions, so both languages stay empty.
InfoMission chest(Json json) {
    return {goal(json, {}, json["gift_gem"].integer()), MissionType{json["type"].integer()}};
}

// Reads documents whose root holds one list under `key`. The lambda copies the key's pointer and
// the reader function, and the callers pass string literals.
template <class Record>
List<Record> listUnder(std::string_view text, const char* key, Record (*read)(Json)) {
    return parseJson(text, [=](Json root) { return root[key].list(read); });
}

}  // namespace

List<DailyGiftM> dailyGifts(std::string_view text) {
    return listUnder(text, "daily_gift", dailyGift);
}

List<OnlineGiftM> onlineGifts(std::string_view text) {
    return listUnder(text, "online_gift", onlineGift);
}

List<SpinGift> wheelPrizes(std::string_view text) {
    return listUnder(text, "spin_gift", wheelPrize);
}

List<MapSelect> mapPositions(std::string_view text) {
    return listUnder(text, "select_map", mapPosition);
}

List<InfoAchievement> achievements(std::string_view text) {
    return listUnder(text, "achievement", achievement);
}

// Both lists come from the same document and share one result: missions from daily_mission, chests
// from gift_progress.
std::optional<MissionFile> missions(std::string_view text) {
    return parseJson(text, [](Json root) {
        return MissionFile{root["daily_mission"].list(mission), root["gift_progress"].list(chest)};
    });
}

}  // namespace readers
