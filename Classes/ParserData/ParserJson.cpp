#include "ParserData/ParserJson.h"

#include "Model/GameManager.h"
#include "Model/MissionManager.h"
#include "Model/PlayerModel.h"
#include "ParserData/Json.h"
#include "ParserData/Readers.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace {

GameManager& game() {
    return *GameManager::Instance();
}

std::string asset(std::string_view path) {
    return engine::files().read(path);
}

template <class Value>
bool replace(Value& target, std::optional<Value> read) {
    if (read) target = std::move(*read);
    return read.has_value();
}

template <class Records>
bool replaceAt(Records& records, int index, std::optional<typename Records::value_type> read) {
    return index >= 0 && index < std::ssize(records) && replace(records[index], std::move(read));
}

}  // namespace

bool ParserJson::parserHero(int index, std::string_view text, std::string_view source) {
    std::optional<Hero> hero = readers::hero(text, source);
    if (hero) {
        const Hero& old = *game().getHero(index);
        hero->locked = old.locked;
        hero->level = old.level;
        hero->rank = old.rank;
    }
    return replaceAt(game().heroes_, index, std::move(hero));
}

bool ParserJson::parserBoss(int index, std::string_view text, std::string_view source) {
    return replaceAt(game().bosses_, index, readers::boss(text, source));
}

bool ParserJson::parserLevel(int index, std::string_view text, std::string_view source) {
    return replaceAt(game().levels_, index, readers::level(text, source));
}

void ParserJson::parserItems() {
    if (!replace(game().battleItems_, readers::battleItems(asset("conf/items.json")))) return;
    for (int i = 0; i < kBattleItemCount; ++i) game().battleItems_[i].owned = game().getItem(BattleItem{i});
}

void ParserJson::parserConfigSkill() {
    replace(game().skills_, readers::skills(asset("conf/skills.json")));
}

void ParserJson::parserConfigBullet() {
    replace(game().bullets_, readers::bullets(asset("conf/bullets.json")));
}

void ParserJson::parserConfigHB(FighterKind kind, int index) {
    const bool isHero = kind == FighterKind::Hero;
    const int number = index + 1;
    const std::string path = isHero ? engine::format("conf/spine/hero/h%d/h%d.json", number, number)
                                    : engine::format("conf/spine/boss/b%d/b%d.json", number, number);
    replaceAt(isHero ? game().heroLooks_ : game().bossLooks_, index,
              readers::look(asset(path), game().skills_, game().bullets_));
}

void ParserJson::parserDaily() {
    replace(game().dailyGifts_, readers::dailyGifts(asset("conf/daily_gift.json")));
}

void ParserJson::parserOnline() {
    replace(game().onlineGifts_, readers::onlineGifts(asset("conf/online_gift.json")));
}

void ParserJson::parserSpin() {
    replace(game().wheelPrizes_, readers::wheelPrizes(asset("conf/spin_gift.json")));
}

void ParserJson::parserSelectMap() {
    replace(game().mapPositions_, readers::mapPositions(asset("conf/select_map.json")));
}

void ParserJson::parserAchievement() {
    replace(MissionManager::getInstance()->achievements_,
            readers::achievements(asset("conf/achievement.json")));
}

void ParserJson::parserMission() {
    if (auto file = readers::missions(asset("conf/daily_mission.json"))) {
        MissionManager::getInstance()->missions_ = std::move(file->missions);
        MissionManager::getInstance()->chests_ = std::move(file->chests);
    }
}

void ParserJson::parserUser() {
    const auto users = readers::botUsers(asset("conf/users.json"));
    if (!users) return;
    const int count = static_cast<int>(users->size());
    game().checkIdxUser(count);

    GameManager::BotUsers& bots = game().botUsers_;
    bots.start = std::clamp(bots.start, 0, count);
    const auto first = users->begin() + bots.start;
    bots.window.assign(first, first + std::min(count - bots.start, GameManager::BotUsers::kWindowSize));
}

bool ParserJson::parseronlineauto(std::string_view text) {
    return replace(game().recordedOpponents_, readers::recordedOpponents(text));
}

bool ParserJson::parseRank(std::string_view text, Ranking ranking) {
    const int table = static_cast<int>(ranking);
    auto reply = readers::ranking(text);
    if (!reply || table < 0 || table >= kRankingCount) return false;
    replace(game().rankings_[table], std::move(reply->rows));
    if (game().player_) replace(game().player_->ranks[table], reply->ownRank);
    return true;
}

std::string ParserJson::getString(const Json& value) {
    return value.isNull() ? std::string() : value.text();
}

std::vector<ScoreModel> ParserJson::getListScore(std::string_view text) {
    return readers::scores(text).value_or(std::vector<ScoreModel>());
}

ScoreModel ParserJson::getScore(const Json& entry) {
    return {getString(entry["user"]["id"]), getString(entry["user"]["name"]), entry["score"].integer()};
}
