/*
 * Answers questions about loaded records: a text in the player's language, the step for a level or
 * rank, and a fighter's stats at both. The step lookups clamp the index and cope with empty lists,
 * so statsAt needs no checks of its own. Steps are returned by reference into the record's lists,
 * so they must not be kept across freeData.
 */
#include "ParserData/Records.h"

#include <algorithm>

#include "ParserData/Res.h"

namespace {

template <class Step>
int lastIndex(const std::vector<Step>& steps) {
    // The size becomes an int before 1 is taken off, so an empty list gives -1, raised to 0, where
    // an unsigned size would wrap around.
    return std::max(static_cast<int>(steps.size()) - 1, 0);
}

template <class Step>
const Step& nearest(const std::vector<Step>& steps, int index) {
    // Static because a reference to it is returned.
    static const Step kBlank;
    return steps.empty() ? kBlank : steps[std::clamp(index, 0, lastIndex(steps))];
}

}  // namespace

const std::string& Described::getDes() const {
    return Res::getInstance()->language() == Language::Vietnamese ? desvn : desen;
}

const LevelHero& Hero::levelStep(int index) const {
    return nearest(levels, index);
}

const RankHero& Hero::rankStep(int index) const {
    return nearest(ranks, index);
}

int Hero::lastLevel() const {
    return lastIndex(levels);
}

int Hero::lastRank() const {
    return lastIndex(ranks);
}

FighterStats Hero::statsAt(int levelIndex, int rankIndex) const {
    const LevelHero& step = levelStep(levelIndex);
    // A power of 25 gives 1.25, which raises an attack of 200 to 250.
    const float bonus = static_cast<float>(rankStep(rankIndex).power) / 100 + 1;
    const auto raised = [bonus](int value) { return static_cast<float>(value) * bonus; };
    return {raised(step.attack), raised(step.defense), raised(step.blood)};
}

void Hero::freeData() {
    ranks.clear();
    levels.clear();
}

void LevelMap::freeData() {
    starTargets.clear();
    firstRewards.clear();
    replayRewards.clear();
    drops.clear();
}
