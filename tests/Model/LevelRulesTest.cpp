/*
 * Runs a table of finished levels through scoreLevel and compares the stars, with the time limit
 * fixed at 60 seconds so that only targets, haul and time vary.
 */
#include <gtest/gtest.h>

#include "Model/LevelRules.h"

namespace {

using Items = std::vector<Item4Play>;

Item4Play pieces(int colour, int amount) {
    return {"", RewardKind::Pieces, colour, amount};
}

Item4Play gold(int amount, int id = -1) {
    return {"", RewardKind::Gold, id, amount};
}

TEST(LevelRulesTest, StarsGoByTimeAndTargets) {
    const Items two{pieces(0, 5), pieces(3, 8)};
    // Lateness costs one star and unmet targets another, so a late run with the wrong colour keeps
    // 1. A target of amount 0 counts as unmet, while an empty list counts as met.
    const struct {
        const char* what;
        Items targets;
        Items collected;
        int seconds;
        int stars;
    } cases[]{
        {"everything, on the last second", two, {pieces(3, 8), pieces(0, 9)}, 60, 3},
        {"a second late", two, two, 61, 2},
        {"one piece short", two, {pieces(0, 5), pieces(3, 7)}, 60, 2},
        {"the wrong colour, and late", two, {pieces(0, 5), pieces(2, 8)}, 61, 1},
        {"an empty entry", {pieces(0, 0)}, {pieces(0, 0)}, 60, 2},
        {"no targets", {}, {}, 60, 3},
        {"gold, whatever its id", {gold(5)}, {gold(5, 2)}, 60, 3},
    };
    for (const auto& each : cases) {
        LevelMap level;
        level.starTime = 60;
        level.starTargets = each.targets;
        EXPECT_EQ(scoreLevel(level, each.collected, each.seconds).stars(), each.stars) << each.what;
    }
}

}  // namespace
