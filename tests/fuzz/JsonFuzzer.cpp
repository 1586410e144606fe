// Every reader of configuration and records takes the same bytes, and must either read them or refuse them;
// what the readers of downloads let through must be fit to play with.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ParserData/Json.h"
#include "ParserData/Readers.h"
#include "support/SampleConfig.h"

namespace {

template <auto read>
void readWith(std::string_view text) {
    (void)read(text);
}

const auto kSkills = readers::skills(sample::kSkills).value();
const auto kBullets = readers::bullets(sample::kBullets).value();

void readLook(std::string_view text) {
    (void)readers::look(text, kSkills, kBullets);
}

void require(bool holds) {
    if (!holds) std::abort();
}

/// What a downloaded file can do to the game: no step of a fighter dies at once or heals its foe, and nothing
/// that is paid or won runs backwards.
void expectFightable(const std::vector<LevelHero>& steps) {
    for (const LevelHero& step : steps) require(step.attack > 0 && step.blood > 0 && step.defense >= 0);
}

void readHero(std::string_view text) {
    const std::optional<Hero> hero = readers::hero(text, "a hero");
    if (!hero) return;
    expectFightable(hero->levels);
    require(hero->unlockGold >= 0 && hero->unlockGem >= 0 && hero->unlockCards.count >= 0);
    for (const RankHero& rank : hero->ranks) require(rank.power >= 0 && rank.cards.count >= 0);
    for (const LevelHero& step : hero->levels) require(step.goldUp >= 0 && step.gemUp >= 0);
}

void readBoss(std::string_view text) {
    if (const std::optional<Hero> boss = readers::boss(text, "a boss")) expectFightable(boss->levels);
}

void readLevel(std::string_view text) {
    const std::optional<LevelMap> level = readers::level(text, "a level");
    if (!level) return;
    require(level->starTime > 0 && level->bossLevel >= 0);
    for (const auto* rewards : {&level->firstRewards, &level->replayRewards, &level->starTargets}) {
        for (const Item4Play& reward : *rewards) require(reward.amount > 0 && reward.amount <= 100'000);
    }
    for (const ItemDrop& drop : level->drops) require(drop.count >= 0);
}

constexpr void (*kReaders[])(std::string_view) = {
    readHero,
    readBoss,
    readLevel,
    readWith<readers::battleItems>,
    readWith<readers::skills>,
    readWith<readers::bullets>,
    readLook,
    readWith<readers::dailyGifts>,
    readWith<readers::onlineGifts>,
    readWith<readers::wheelPrizes>,
    readWith<readers::mapPositions>,
    readWith<readers::achievements>,
    readWith<readers::missions>,
    readWith<readers::botUsers>,
    readWith<readers::recordedOpponents>,
    readWith<readers::ranking>,
    readWith<readers::scores>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto read : kReaders) read(text);
    return 0;
}
