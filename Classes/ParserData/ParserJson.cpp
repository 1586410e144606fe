/*
 * Pairs each kind of record with its source, either a fixed configuration file or a text from the
 * caller, and passes the content to the matching function in readers. Results come back as the
 * reader gives them, and nothing is kept between calls. Order matters for parserConfigHB alone:
 * the lists from parserConfigSkill and parserConfigBullet must be loaded before it.
 */
#include "ParserData/ParserJson.h"

#include "ParserData/Json.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace {

// Nothing is stored here, so each parser call asks for its file again.
std::string asset(std::string_view path) {
    return engine::files().read(path);
}

}  // namespace

std::optional<Hero> ParserJson::parserHero(std::string_view text, std::string_view source) {
    return readers::hero(text, source);
}

std::optional<Hero> ParserJson::parserBoss(std::string_view text, std::string_view source) {
    return readers::boss(text, source);
}

std::optional<LevelMap> ParserJson::parserLevel(std::string_view text, std::string_view source) {
    return readers::level(text, source);
}

std::optional<std::array<BaseItemPlay, kBattleItemCount>> ParserJson::parserItems() {
    return readers::battleItems(asset("conf/items.json"));
}

readers::List<SkillHeroConfig> ParserJson::parserConfigSkill() {
    return readers::skills(asset("conf/skills.json"));
}

readers::List<BulletConfig> ParserJson::parserConfigBullet() {
    return readers::bullets(asset("conf/bullets.json"));
}

std::optional<UIHeroConfig> ParserJson::parserConfigHB(FighterKind kind, int index,
                                                       const std::vector<SkillHeroConfig>& skills,
                                                       const std::vector<BulletConfig>& bullets) {
    // Indexes count from 0 and file names from 1: hero 0 reads conf/spine/hero/h1/h1.json, and
    // boss 2 reads conf/spine/boss/b3/b3.json. The index is not checked here.
    const int number = index + 1;
    const std::string path = kind == FighterKind::Hero
                                 ? engine::format("conf/spine/hero/h%d/h%d.json", number, number)
                                 : engine::format("conf/spine/boss/b%d/b%d.json", number, number);
    return readers::look(asset(path), skills, bullets);
}

readers::List<DailyGiftM> ParserJson::parserDaily() {
    return readers::dailyGifts(asset("conf/daily_gift.json"));
}

readers::List<OnlineGiftM> ParserJson::parserOnline() {
    return readers::onlineGifts(asset("conf/online_gift.json"));
}

readers::List<SpinGift> ParserJson::parserSpin() {
    return readers::wheelPrizes(asset("conf/spin_gift.json"));
}

readers::List<MapSelect> ParserJson::parserSelectMap() {
    return readers::mapPositions(asset("conf/select_map.json"));
}

readers::List<InfoAchievement> ParserJson::parserAchievement() {
    return readers::achievements(asset("conf/achievement.json"));
}

std::optional<readers::MissionFile> ParserJson::parserMission() {
    return readers::missions(asset("conf/daily_mission.json"));
}

readers::List<UserClient> ParserJson::parserUser() {
    return readers::botUsers(asset("conf/users.json"));
}

readers::List<DataPlayConfig> ParserJson::parseronlineauto(std::string_view text) {
    return readers::recordedOpponents(text);
}

std::optional<readers::RankReply> ParserJson::parseRank(std::string_view text) {
    return readers::ranking(text);
}

// Null must be tested first, because text() would condemn the whole document for it. A missing
// member is not null, so it still reaches text() and is a fault.
std::string ParserJson::getString(const Json& value) {
    return value.isNull() ? std::string() : value.text();
}

std::vector<ScoreModel> ParserJson::getListScore(std::string_view text) {
    // A text that cannot be read gives an empty list, so the caller cannot tell it from a table
    // without scores. parseRank keeps the two apart by returning an optional.
    return readers::scores(text).value_or(std::vector<ScoreModel>());
}
