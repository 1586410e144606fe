/*
 * Holds the game's records and decides which source each comes from. Heroes, bosses and levels are
 * read from a downloaded copy in the writable folder if it is usable, otherwise from the shipped
 * asset. Parsers return an optional, and an empty one leaves the old record in place, so a bad
 * file never wipes good data. The take methods store parsed records, while the cache methods store
 * a download and keep it for later loads.
 */
#include "Model/Catalogue.h"

#include "Base/FileOperation.h"
#include "ParserData/ParserJson.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

using engine::files;

namespace {

template <class Value>
bool replace(Value& target, std::optional<Value> read) {
    // Assigning only when there is a value keeps the target intact after a failed read; the result
    // tells the caller which happened.
    if (read) target = std::move(*read);
    return read.has_value();
}

template <class Records>
bool replaceAt(Records& records, int index, std::optional<typename Records::value_type> read) {
    // The range is tested first, so an index of -1 or one equal to the size returns false without
    // touching an element.
    return index >= 0 && index < std::ssize(records) && replace(records[index], std::move(read));
}

/// A kind of record that comes with the game and that a download can replace.
struct Replaceable {
    const char* copyPrefix;
    const char* assetPrefix;
    // A plain function pointer, which the lambdas below can become because they capture nothing.
    // False means that the text was not used.
    bool (*take)(Catalogue& catalogue, int index, std::string_view text, std::string_view source);

    static std::string numbered(const char* prefix, int index) {
        // Indices count from 0 and file names from 1: index 4 with the level asset prefix gives
        // conf/Levels/level5.json.
        return engine::format("%s%d.json", prefix, index + 1);
    }
    std::string copyPath(int index) const { return files().writablePath() + numbered(copyPrefix, index); }

    void load(Catalogue& catalogue, int index) const {
        // Finding the copy is not enough. If take refuses its text, loading goes on to the asset
        // below.
        if (files().exists(copyPath(index)) &&
            take(catalogue, index, files().read(copyPath(index)), numbered(copyPrefix, index)))
            return;
        const std::string asset = numbered(assetPrefix, index);
        take(catalogue, index, files().read(asset), asset);
    }

    /// A download that does not read is neither used nor kept.
    void takeDownload(Catalogue& catalogue, int index, std::string_view text) const {
        // Saving depends on take's success, because a stored copy is preferred to the asset at the
        // next load.
        if (take(catalogue, index, text, "the download for " + numbered(copyPrefix, index)))
            FileOperation::saveFile(text, copyPath(index));
    }
};

constexpr Replaceable kHeroFiles{"hero_c_", "conf/Heros/hero",
                                 [](Catalogue& catalogue, int index, auto text, auto source) {
                                     return catalogue.takeHero(index, ParserJson::parserHero(text, source));
                                 }};
constexpr Replaceable kBossFiles{"boss_c_", "conf/Boss/boss",
                                 [](Catalogue& catalogue, int index, auto text, auto source) {
                                     return catalogue.takeBoss(index, ParserJson::parserBoss(text, source));
                                 }};
constexpr Replaceable kLevelFiles{
    "level_c_", "conf/Levels/level", [](Catalogue& catalogue, int index, auto text, auto source) {
        return catalogue.takeLevel(index, ParserJson::parserLevel(text, source));
    }};

}  // namespace

void Catalogue::load() {
    // Skills and bullets come first, since the hero and boss looks below are built from them.
    replace(skills_, ParserJson::parserConfigSkill());
    replace(bullets_, ParserJson::parserConfigBullet());
    for (int hero = 0; hero < kHeroCount; ++hero) {
        kHeroFiles.load(*this, hero);
        replaceAt(heroLooks_, hero, ParserJson::parserConfigHB(FighterKind::Hero, hero, skills_, bullets_));
    }
    for (int boss = 0; boss < kBossCount; ++boss) {
        kBossFiles.load(*this, boss);
        replaceAt(bossLooks_, boss, ParserJson::parserConfigHB(FighterKind::Boss, boss, skills_, bullets_));
    }
    for (int level = 0; level < kLevelCount; ++level) kLevelFiles.load(*this, level);
}

void Catalogue::clear() {
    // The fixed arrays keep their length and get default records, so indices stay valid; the lists
    // further down become empty.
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
}

// Not filled by load(); the list is obtained on request, by giving readOnce the member and its
// parser.
const std::vector<DailyGiftM>& Catalogue::dailyGifts() {
    return readOnce(dailyGifts_, &ParserJson::parserDaily);
}

const std::vector<OnlineGiftM>& Catalogue::onlineGifts() {
    return readOnce(onlineGifts_, &ParserJson::parserOnline);
}

const std::vector<SpinGift>& Catalogue::wheelPrizes() {
    return readOnce(wheelPrizes_, &ParserJson::parserSpin);
}

const std::vector<MapSelect>& Catalogue::mapPositions() {
    return readOnce(mapPositions_, &ParserJson::parserSelectMap);
}

// The whole set changes or none of it does.
bool Catalogue::takeBattleItems(std::optional<std::array<BaseItemPlay, kBattleItemCount>> read) {
    return replace(battleItems_, std::move(read));
}

bool Catalogue::takeHero(int hero, std::optional<Hero> read) {
    // A hero file describes the hero, but these three fields hold the player's progress. They are
    // copied from the old record before it is overwritten, so a hero at level 7 stays there even
    // if the new file says 1.
    if (read) {
        const Hero& old = *this->hero(hero);
        read->locked = old.locked;
        read->level = old.level;
        read->rank = old.rank;
    }
    return replaceAt(heroes_, hero, std::move(read));
}

// Nothing is carried over from the old boss, unlike with heroes.
bool Catalogue::takeBoss(int boss, std::optional<Hero> read) {
    return replaceAt(bosses_, boss, std::move(read));
}

bool Catalogue::takeLevel(int level, std::optional<LevelMap> read) {
    return replaceAt(levels_, level, std::move(read));
}

bool Catalogue::takeRecordedOpponents(readers::List<DataPlayConfig> read) {
    return replace(recordedOpponents_, std::move(read));
}

bool Catalogue::takeRanking(Ranking which, readers::List<InfoRank> read) {
    // The enum's value serves as the index, so its order must match that of rankings_.
    return replaceAt(rankings_, static_cast<int>(which), std::move(read));
}

// For hero 0 the text is kept as hero_c_1.json. Just the hero record changes at once; heroLooks_
// is read again only by load().
void Catalogue::cacheHero(int hero, std::string_view text) {
    kHeroFiles.takeDownload(*this, hero, text);
}

void Catalogue::cacheBoss(int boss, std::string_view text) {
    kBossFiles.takeDownload(*this, boss, text);
}

void Catalogue::cacheLevel(int level, std::string_view text) {
    kLevelFiles.takeDownload(*this, level, text);
}
