#pragma once

#include <vector>

#include "ParserData/Records.h"

/// How a won battle measures up to its level's three-star targets.
struct LevelScore {
    /// One entry for each target, with the amount that was collected toward it.
    std::vector<Item4Play> results;
    bool targetsMet = true;
    bool inTime = false;

    int stars() const { return 1 + int{targetsMet} + int{inTime}; }
};

LevelScore scoreLevel(const LevelMap& level, const std::vector<Item4Play>& collected, int seconds);

/// What the next win of this level pays: more for the first win of the newest level than for any other.
const std::vector<Item4Play>& rewardsOfNextWin(int level);

/// Gold is gold and gems are gems; the other kinds must also agree in their id.
bool isSameThing(const Item4Play& a, const Item4Play& b);

/// False for an entry of a reward list that is empty, or whose kind, item or hero is unknown. Such an entry
/// is neither paid nor shown.
bool isCreditable(const Item4Play& reward);

inline Item4Play timeEntry(int seconds) {
    return {.name = {}, .kind = RewardKind::Time, .amount = seconds};
}
