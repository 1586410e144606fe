/*
 * Builds a fighter from an index: the index selects the look and record in GameManager, the row of
 * file names and the numbered folder.
 */
#include "Play/Fighters/Cast.h"

#include "Model/GameManager.h"
#include "engine/core/Log.h"

namespace {

/// Within the fighter's folder, without their endings.
struct FileNames {
    // Kept apart from the atlas name because the two often differ, if only in capitals.
    const char* skeleton;
    const char* atlas;
};

// The row number is the fighter's index, so the order must match that of the looks and records.
// Equal names in two rows do not clash, as each index has its own folder.
constexpr std::array<FileNames, kHeroCount> kHeroFiles = {{
    {"acher", "acher"},
    {"Alistar", "swordman"},
    {"Alistar", "akazan"},
    {"mage", "mage"},
    {"Alistar", "hero_3"},
    {"mage", "Hina"},
    {"Hero1", "LightKnight"},
}};

constexpr std::array<FileNames, kBossCount> kBossFiles = {{
    {"Alistar", "Alistar"},
    {"Alistar", "assasin"},
    {"Mirven", "mirven"},
    {"monster", "monster"},
    {"titan", "hell"},
    {"demon", "demon"},
    {"Alistar", "titan"},
}};

}  // namespace

BaseHero* BaseHero::createHero(Side side, bool isBoss, int index, float scale, bool lastStand) {
    if (index < 0 || index >= (isBoss ? kBossCount : kHeroCount)) return nullptr;
    GameManager& game = *GameManager::Instance();
    auto* fighter = isBoss ? engine::make<BaseHero>(game.bossLook(index), *game.getBoss(index))
                           : engine::make<BaseHero>(game.heroLook(index), *game.getHero(index));

    // Hero 0 loads conf/spine/hero/h1/acher.json; boss 2 in its last stand loads
    // conf/spine/boss/b3/last/Mirven.json with mirven.atlas.txt.
    const FileNames& names = isBoss ? kBossFiles[index] : kHeroFiles[index];
    const std::string folder = engine::format("conf/spine/%s%d/%s", isBoss ? "boss/b" : "hero/h", index + 1,
                                              isBoss && lastStand ? "last/" : "");
    fighter->load(folder + names.skeleton + ".json", folder + names.atlas + ".atlas.txt", scale);
    // Comes after load, because it starts the idle animation on the loaded skeleton.
    fighter->init(side, isBoss);
    return fighter;
}
