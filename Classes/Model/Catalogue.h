#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "Model/Counters.h"
#include "Model/GameTypes.h"
#include "ParserData/DataPlayConfig.h"
#include "ParserData/FighterLook.h"
#include "ParserData/Readers.h"
#include "ParserData/Records.h"

/// The configuration as loaded: the fighters, the levels, the battle items, the gift tables and what the
/// service sent. Asking for a record out of range gives the nearest one. The `take` operations accept what a
/// reader returned and say whether there was anything; nothing read leaves the record as it was.
class Catalogue {
public:
    /// Reads the skills, the bullets and the fighters and levels with their looks: each from the file that
    /// comes with the game, or from the copy that a download left of it.
    void load();
    /// Forgets the records that `load` reads and the gift tables; the wheel, the map and the rankings stay.
    void clear();

    /// Never null.
    Hero* hero(int hero) { return &nearestEntry(heroes_, hero); }
    Hero* boss(int boss) { return &nearestEntry(bosses_, boss); }
    LevelMap* level(int level) { return &nearestEntry(levels_, level); }
    std::array<Hero, kHeroCount>& heroes() { return heroes_; }
    const UIHeroConfig& heroLook(int hero) const { return nearestEntry(heroLooks_, hero); }
    const UIHeroConfig& bossLook(int boss) const { return nearestEntry(bossLooks_, boss); }
    BaseItemPlay& battleItem(BattleItem item) { return nearestEntry(battleItems_, static_cast<int>(item)); }
    const std::vector<SkillHeroConfig>& skills() const { return skills_; }
    const std::vector<BulletConfig>& bullets() const { return bullets_; }
    const std::vector<DataPlayConfig>& recordedOpponents() const { return recordedOpponents_; }
    const std::vector<InfoRank>& ranking(Ranking which) const {
        return nearestEntry(rankings_, static_cast<int>(which));
    }

    /// Each reads its file when first asked.
    const std::vector<DailyGiftM>& dailyGifts();
    const std::vector<OnlineGiftM>& onlineGifts();
    const std::vector<SpinGift>& wheelPrizes();
    const std::vector<MapSelect>& mapPositions();

    bool takeBattleItems(std::optional<std::array<BaseItemPlay, kBattleItemCount>> read);
    /// A hero keeps its level, rank and lock.
    bool takeHero(int hero, std::optional<Hero> read);
    bool takeBoss(int boss, std::optional<Hero> read);
    bool takeLevel(int level, std::optional<LevelMap> read);
    bool takeRecordedOpponents(readers::List<DataPlayConfig> read);
    bool takeRanking(Ranking which, readers::List<InfoRank> read);

    /// For a downloaded description: when it is valid, takes it and keeps the text for later starts.
    void cacheHero(int hero, std::string_view text);
    void cacheBoss(int boss, std::string_view text);
    void cacheLevel(int level, std::string_view text);

private:
    std::array<Hero, kHeroCount> heroes_;
    std::array<Hero, kBossCount> bosses_;
    std::array<LevelMap, kLevelCount> levels_;
    std::array<UIHeroConfig, kHeroCount> heroLooks_;
    std::array<UIHeroConfig, kBossCount> bossLooks_;
    std::array<BaseItemPlay, kBattleItemCount> battleItems_;
    std::vector<SkillHeroConfig> skills_;
    std::vector<BulletConfig> bullets_;
    std::vector<DailyGiftM> dailyGifts_;
    std::vector<OnlineGiftM> onlineGifts_;
    std::vector<SpinGift> wheelPrizes_;
    std::vector<MapSelect> mapPositions_;
    std::vector<DataPlayConfig> recordedOpponents_;
    std::array<std::vector<InfoRank>, kRankingCount> rankings_;
};
