// Heroes, bosses, levels and battle items.

#include <array>

#include "ParserData/ReaderParts.h"
#include "ParserData/Readers.h"

namespace readers {
namespace {

// What an honest file holds, with room to spare: the game's own files keep far inside these. A number outside
// them would break a battle or the economy (a negative price pays the player, no HP ends a battle at once),
// so it condemns the whole file.
constexpr int kMostPrice = 1'000'000;
// Hero::statsAt turns a rank's power into power / 100 + 1, so the highest value let through here
// multiplies attack, defense and HP by 11.
constexpr int kMostPercent = 1'000;
constexpr int kMostSeconds = 3'600;
// Caps both the amount of a star target and the count of a drop.
constexpr int kMostPieces = 999;
/// For each kind of reward: gold, gems, battle items, cards, experience.
constexpr std::array kMostReward{100'000, 10'000, 100, kMostCards, 100'000};

Described optionalTexts(Json json) {
    return {json["desvn"].textOrEmpty(), json["desen"].textOrEmpty()};
}

// The last argument of cardAmount says this format counts heroes from 1: card_up_idx 3 with
// card_num 10 becomes hero 2 with 10 cards. With card_num 0 the hero is not held to the range of
// heroes.
RankHero rankStep(Json json) {
    return {optionalTexts(json), json["index"].index(kMostSteps), json["power"].integer(0, kMostPercent),
            cardAmount(json["card_up_idx"], json["card_num"], 1)};
}

// Attack and HP start at 1 and defense at 0, since a fighter may have no defense but must be able
// to strike and to live. Heroes and bosses share these three; heroStep and bossStep add the rest.
LevelHero stepStats(Json json) {
    return {json["attack"].integer(1, kMostStat), json["defense"].integer(0, kMostStat),
            json["blood"].integer(1, kMostStat)};
}

LevelHero heroStep(Json json) {
    LevelHero step = stepStats(json);
    step.goldUp = json["gold_up"].integer(0, kMostPrice);
    step.gemUp = json["gem_up"].integer(0, kMostPrice);
    // May be left out of a step; it then reads as 0.
    step.levelRequire = json["levelrequire"].integerOr(0, 0, kLevelCount);
    return step;
}

LevelHero bossStep(Json json) {
    LevelHero step = stepStats(json);
    step.timeFire = json["time_fire"].integer(1, kMostSeconds);
    return step;
}

// Reads a list that must hold at least one step. An empty one is refused here because the lookups
// in Hero would answer it with a blank step, which has 0 HP.
template <class Step>
std::vector<Step> steps(Json json, Step (*read)(Json)) {
    std::vector<Step> found = json.list(read);
    json.require(!found.empty(), "is empty");
    return found;
}

// The part that heroes and bosses have in common. `count` is the highest id allowed, as ids start
// at 1, and `readStep` decides which fields a level has beyond the three stats.
Hero fighter(Json root, int count, LevelHero (*readStep)(Json)) {
    Hero record{optionalTexts(root), root["id"].integer(1, count), root["name"].text()};
    record.levels = steps(root["list_level"], readStep);
    return record;
}

// A target without sub_type gets the colour -1, the same value that Item4Play starts with; a given
// colour may be -1 as well.
Item4Play starTarget(Json json) {
    const Json colour = json["sub_type"];
    return {json["name"].text(), RewardKind::Pieces,
            colour.exists() ? colour.integer(-1, kPieceColourCount - 1) : -1,
            json["num"].integer(1, kMostPieces)};
}

// The id is checked against a range just for battle items and cards, where it picks an item or a
// hero. Other kinds take whatever integer is there, and a missing id gives -1 for every kind.
int rewardId(RewardKind kind, Json id) {
    if (id.exists() && kind == RewardKind::Item) return id.integer(-1, kBattleItemCount - 1);
    if (id.exists() && kind == RewardKind::Card) return id.integer(-1, kHeroCount - 1);
    return id.integerOr(-1);
}

Item4Play reward(Json json) {
    // Read before the rest because it selects both the check on the id and the cap on the amount:
    // kind 1 uses the second entry of kMostReward, so at most 10,000.
    const RewardKind kind{json["type"].integer(0, static_cast<int>(RewardKind::Experience))};
    return {json["name"].text(), kind, rewardId(kind, json["sub_type"]),
            json["num"].integer(1, kMostReward.at(static_cast<std::size_t>(kind)))};
}

// The colour has to be a valid piece colour only when the drop gives pieces. With itemnum 0 any
// integer passes. The reward kind is not in the file and stays Pieces.
ItemDrop drop(Json json) {
    const int count = json["itemnum"].integer(0, kMostPieces);
    const Json colour = json["itemsubtype"];
    return {.name = json["name"].text(),
            .trigger = DropTrigger{json["type"].integer(0, static_cast<int>(DropTrigger::Laser))},
            .subtype = count > 0 ? colour.index(kPieceColourCount) : colour.integer(),
            .count = count};
}

// Leaves `owned` and `cooling` at 0 and false, because they belong to the player and the battle
// and not to the file.
BaseItemPlay battleItem(Json json) {
    return {.id = json["id"].integer(),
            .type = json["type"].integer(),
            .value = json["value"].integer(),
            .reuseTime = json["time_reuse"].real(),
            .effectTime = json["time_apply"].real(),
            .gemPrice = json["gem"].integer(),
            .goldPrice = json["gold"].integer(),
            .cards = cardAmount(json["card"])};
}

}  // namespace

// Adds prices and ranks to what fighter reads. `locked`, `level` and `rank` keep their defaults,
// as they are saved state and not configuration.
std::optional<Hero> hero(std::string_view text, std::string_view source) {
    return parseJson(text, source, [](Json root) {
        Hero record = fighter(root, kHeroCount, heroStep);
        record.unlockGold = root["unlock_gold"].integer(0, kMostPrice);
        record.unlockGem = root["unlock_gem"].integer(0, kMostPrice);
        // Heroes count from 0 in unlock_card, unlike in card_up_idx of a rank.
        record.unlockCards = cardAmount(root["unlock_card"]);
        record.ranks = steps(root["list_rank"], rankStep);
        return record;
    });
}

// `ranks` stays empty for a boss, so Hero::rankStep gives a blank rank with power 0 and statsAt
// multiplies by exactly 1.
std::optional<Hero> boss(std::string_view text, std::string_view source) {
    return parseJson(text, source, [](Json root) { return fighter(root, kBossCount, bossStep); });
}

std::optional<LevelMap> level(std::string_view text, std::string_view source) {
    return parseJson(text, source, [](Json root) {
        LevelMap record{optionalTexts(root), root["id"].integer(1, kLevelCount)};
        // The file counts bosses and their levels from 1, the records from 0: boss 1 at boss_level
        // 5 is stored as 0 and 4. The range is checked on the file's number, before the
        // subtraction.
        record.boss = root["boss"].integer(1, kBossCount) - 1;
        record.bossLevel = root["boss_level"].integer(1, kMostSteps) - 1;
        record.starTime = root["star_3"]["time"].integer(1, kMostSeconds);
        // A level without targets is valid and leaves starTargets empty.
        if (const Json targets = root["star_3"]["items"]; targets.exists()) {
            record.starTargets = targets.list(starTarget);
        }
        record.firstRewards = root["receiver"].list(reward);
        // Taken only when it is an array; with any other value replayRewards stays empty and the
        // level is still read.
        if (const Json rewards = root["receiver2"]; rewards.isArray())
            record.replayRewards = rewards.list(reward);
        record.drops = root["drop"].list(drop);
        return record;
    });
}

// The order of the keys here fixes each item's place in the array, from magic at 0 to hide at 4.
// The number of entries must equal kBattleItemCount, or the result does not convert to the return
// type.
std::optional<std::array<BaseItemPlay, kBattleItemCount>> battleItems(std::string_view text) {
    return parseJson(text, [](Json root) {
        return std::array{battleItem(root["magic"]), battleItem(root["revert_blood"]),
                          battleItem(root["defense"]), battleItem(root["blind"]), battleItem(root["hide"])};
    });
}

}  // namespace readers
