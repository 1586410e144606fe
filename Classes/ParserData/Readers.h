#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "ParserData/DataPlayConfig.h"
#include "ParserData/FighterLook.h"
#include "ParserData/Records.h"

class Json;

/// From a document's text to its records, touching nothing else. Any text is safe to pass; one outside its
/// format gives nothing and logs "Parse Err". `ParserJson` feeds these with files and hands the results to
/// their owners.
namespace readers {

template <class Record>
using List = std::optional<std::vector<Record>>;

struct MissionFile {
    std::vector<InfoMission> missions;
    std::vector<InfoMission> chests;
};

/// Either part may be left out of a reply.
struct RankReply {
    List<InfoRank> rows;
    std::optional<int> ownRank;
};

// These three also come as downloads; `source` names the file in the log.
std::optional<Hero> hero(std::string_view text, std::string_view source = {});
std::optional<Hero> boss(std::string_view text, std::string_view source = {});
std::optional<LevelMap> level(std::string_view text, std::string_view source = {});
std::optional<std::array<BaseItemPlay, kBattleItemCount>> battleItems(std::string_view text);

List<SkillHeroConfig> skills(std::string_view text);
List<BulletConfig> bullets(std::string_view text);
std::optional<UIHeroConfig> look(std::string_view text, const std::vector<SkillHeroConfig>& skills,
                                 const std::vector<BulletConfig>& bullets);

List<DailyGiftM> dailyGifts(std::string_view text);
List<OnlineGiftM> onlineGifts(std::string_view text);
List<SpinGift> wheelPrizes(std::string_view text);
List<MapSelect> mapPositions(std::string_view text);
List<InfoAchievement> achievements(std::string_view text);
std::optional<MissionFile> missions(std::string_view text);

List<UserClient> botUsers(std::string_view text);
List<DataPlayConfig> recordedOpponents(std::string_view text);
std::optional<RankReply> ranking(std::string_view text);
List<ScoreModel> scores(std::string_view text);
/// One element of a score list.
ScoreModel score(const Json& entry);

}  // namespace readers
