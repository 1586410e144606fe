#include "Model/GameManager.h"

#include "Base/FileOperation.h"
#include "FBHelper/ApiManager.h"
#include "FBHelper/DataLoader.h"
#include "FBHelper/FIRHelper.h"
#include "Model/Counters.h"
#include "Model/PlayerModel.h"
#include "Model/StoreKeys.h"
#include "ParserData/ParserJson.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"

using engine::files;
using engine::store;

namespace {

constexpr std::size_t kShortestUrl = 10;

/// A kind of record that comes with the game and that a download can replace.
struct Replaceable {
    const char* copyPrefix;
    const char* assetPrefix;
    bool (*read)(int index, std::string_view text, std::string_view source);

    static std::string numbered(const char* prefix, int index) {
        return engine::format("%s%d.json", prefix, index + 1);
    }
    std::string copyPath(int index) const { return files().writablePath() + numbered(copyPrefix, index); }

    void load(int index) const {
        if (files().exists(copyPath(index)) &&
            read(index, files().read(copyPath(index)), numbered(copyPrefix, index)))
            return;
        const std::string asset = numbered(assetPrefix, index);
        read(index, files().read(asset), asset);
    }

    /// A download that does not read is neither used nor kept.
    void takeDownload(int index, std::string_view text) const {
        if (read(index, text, "the download for " + numbered(copyPrefix, index)))
            FileOperation::saveFile(text, copyPath(index));
    }
};

constexpr Replaceable kHeroFiles{"hero_c_", "conf/Heros/hero", ParserJson::parserHero};
constexpr Replaceable kBossFiles{"boss_c_", "conf/Boss/boss", ParserJson::parserBoss};
constexpr Replaceable kLevelFiles{"level_c_", "conf/Levels/level", ParserJson::parserLevel};

void readBuiltInOpponents() {
    ParserJson::parseronlineauto(files().read("conf/dataplay.json"));
}

void loadRecordedOpponents() {
    const std::string url = store().getString(keys::kOpponentsUrl);
    if (url.size() < kShortestUrl) return readBuiltInOpponents();
    DataLoader::loadData(url, {}, readBuiltInOpponents, [](std::string_view text) {
        if (!ParserJson::parseronlineauto(text)) readBuiltInOpponents();
    });
}

}  // namespace

GameManager* GameManager::Instance() {
    return &engine::perRun<GameManager>();
}

void GameManager::loadDataGame(PlayerModel* player) {
    freeData();
    player_ = player;
    loadProfile();
    loadConfiguration();

    versus.onServer = false;
    loadRecordedOpponents();
    ApiManager::getDataPlay();
    giftCodes_ = {};
    FIRHelper::getInstance()->getGiftCode();
    ratingArmed_ = false;
}

void GameManager::loadProfile() {
    tuning = Tuning::load();
    currentHero_ = storedIndex(keys::kCurrentHero, kHeroCount);
    botUsers_.index = store().getInt(keys::kBotUserIndex, -1);
    loadGiftState();

    player_->gems = getGem();
    player_->gold = getGold();
    player_->playerLevel = getLevelPlayer();
}

void GameManager::loadConfiguration() {
    ParserJson::parserItems();
    ParserJson::parserConfigSkill();
    ParserJson::parserConfigBullet();
    for (int hero = 0; hero < kHeroCount; ++hero) {
        kHeroFiles.load(hero);
        getLevelHero(hero);
        getRankHero(hero);
        getStateLockHero(hero);
        ParserJson::parserConfigHB(FighterKind::Hero, hero);
    }
    for (int boss = 0; boss < kBossCount; ++boss) {
        kBossFiles.load(boss);
        ParserJson::parserConfigHB(FighterKind::Boss, boss);
    }
    for (int level = 0; level < kLevelCount; ++level) kLevelFiles.load(level);
}

void GameManager::freeData() {
    heroes_.fill({});
    bosses_.fill({});
    levels_.fill({});
    heroLooks_.fill({});
    bossLooks_.fill({});
    skills_.clear();
    bullets_.clear();
    dailyGifts_.clear();
    onlineGifts_.clear();
    recordedOpponents_.clear();
    botUsers_ = {.index = botUsers_.index};
}

Hero* GameManager::getHero(int hero) {
    return &nearestEntry(heroes_, hero);
}

Hero* GameManager::getBoss(int boss) {
    return &nearestEntry(bosses_, boss);
}

LevelMap* GameManager::getLevelMap(int level) {
    return &nearestEntry(levels_, level);
}

const UIHeroConfig& GameManager::heroLook(int hero) const {
    return nearestEntry(heroLooks_, hero);
}

const UIHeroConfig& GameManager::bossLook(int boss) const {
    return nearestEntry(bossLooks_, boss);
}

BaseItemPlay& GameManager::battleItem(BattleItem item) {
    return nearestEntry(battleItems_, static_cast<int>(item));
}

const std::vector<InfoRank>& GameManager::ranking(Ranking which) const {
    return nearestEntry(rankings_, static_cast<int>(which));
}

const std::vector<DailyGiftM>& GameManager::dailyGifts() {
    return readOnce(dailyGifts_, &ParserJson::parserDaily);
}

const std::vector<OnlineGiftM>& GameManager::onlineGifts() {
    return readOnce(onlineGifts_, &ParserJson::parserOnline);
}

const std::vector<SpinGift>& GameManager::wheelPrizes() {
    return readOnce(wheelPrizes_, &ParserJson::parserSpin);
}

const std::vector<MapSelect>& GameManager::mapPositions() {
    return readOnce(mapPositions_, &ParserJson::parserSelectMap);
}

void cacheHeroConfig(int hero, std::string_view text) {
    kHeroFiles.takeDownload(hero, text);
}

void cacheBossConfig(int boss, std::string_view text) {
    kBossFiles.takeDownload(boss, text);
}

void cacheLevelConfig(int level, std::string_view text) {
    kLevelFiles.takeDownload(level, text);
}
