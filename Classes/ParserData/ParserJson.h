#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ParserData/Readers.h"
#include "ParserData/Records.h"

class Json;

enum class FighterKind { Hero, Boss };

/// Reads the configuration files, and the texts it is given, into records that it hands back; their owners
/// take them. A document outside its format logs "Parse Err" and gives nothing.
class ParserJson {
public:
    /// `source` names the file in the log.
    static std::optional<Hero> parserHero(std::string_view text, std::string_view source = {});
    static std::optional<Hero> parserBoss(std::string_view text, std::string_view source = {});
    static std::optional<LevelMap> parserLevel(std::string_view text, std::string_view source = {});

    static std::optional<std::array<BaseItemPlay, kBattleItemCount>> parserItems();
    static readers::List<SkillHeroConfig> parserConfigSkill();
    static readers::List<BulletConfig> parserConfigBullet();
    /// Needs the skills and bullets that the look refers to.
    static std::optional<UIHeroConfig> parserConfigHB(FighterKind kind, int index,
                                                      const std::vector<SkillHeroConfig>& skills,
                                                      const std::vector<BulletConfig>& bullets);

    static readers::List<DailyGiftM> parserDaily();
    static readers::List<OnlineGiftM> parserOnline();
    static readers::List<SpinGift> parserSpin();
    static readers::List<MapSelect> parserSelectMap();
    static readers::List<InfoAchievement> parserAchievement();
    static std::optional<readers::MissionFile> parserMission();
    static readers::List<UserClient> parserUser();

    static readers::List<DataPlayConfig> parseronlineauto(std::string_view text);
    /// The table and the player's own place, as the service's reply carries them.
    static std::optional<readers::RankReply> parseRank(std::string_view text);

    /// A text, or null for the empty one.
    static std::string getString(const Json& value);
    static std::vector<ScoreModel> getListScore(std::string_view text);
};
