/*
 * Checks the arithmetic of a fight with plain values: what a clear is worth, how defense changes a
 * blow, what a streak earns and how a recorded opponent takes its turns. The last test checks the
 * shape of a lightning bolt.
 */
#include "Play/FightRules.h"

#include <gtest/gtest.h>

#include "Play/Lightning/Bolt.h"

namespace fight {
namespace {

// The worth of a piece rises in steps: 1 at three pieces, 1.2 at four, 1.3 at five, 1.5 at eight,
// 1.8 from nine to twelve and 2 at thirteen.
TEST(FightRulesTest, LongerClearsAreWorthMoreAPiece) {
    const std::pair<int, float> cases[] = {{0, 0},  {3, 3},    {4, 4.8},   {5, 6.5},
                                           {8, 12}, {9, 16.2}, {12, 21.6}, {13, 26}};
    for (const auto& [cleared, damage] : cases) EXPECT_FLOAT_EQ(damageOf(cleared), damage) << cleared;
}

TEST(FightRulesTest, DefenseHalvesABlowAndWearsOut) {
    const struct {
        Loss actual;
        float defense;
        float hp;
    } cases[] = {
        {heroBlow(600, 10, kByLaser, {}), 2, 300},
        {heroBlow(600, 10, kByBomb | kByChain, {}), 4, 300},
        {heroBlow(600, 0, kByBomb, {}), 0, 600},
        {bossBlow(80, 0.5F, {}), 1, 40},
        {bossBlow(80, 0, {}), 0, 80},
        {armourHit({Special::Bomb, Special::Laser, Special::Bomb}, 4).loss, 5, 0},
        {armourHit({}, 4).loss, 0, 1},
    };
    // Any defense left halves the whole blow, even 0.5: 80 becomes 40. With none, the blow lands
    // in full and wears nothing off. An armour hit with two bombs and a laser costs five of
    // defense and no health, and one without specials takes 1 of health instead.
    for (const auto& [actual, defense, hp] : cases) {
        EXPECT_FLOAT_EQ(actual.defense, defense);
        EXPECT_FLOAT_EQ(actual.hp, hp);
    }
    // The figure shown is separate from the loss, which takes no health here.
    EXPECT_EQ(armourHit({Special::Bomb, Special::Laser, Special::Bomb}, 4).shownDamage, 35);
}

TEST(FightRulesTest, AStreakEarnsItsBestPowerUpOnceAndOnlyAttackTwice) {
    const std::pair<int, std::optional<PowerUp>> settled[] = {
        {5, {}}, {6, PowerUp::Heal}, {11, PowerUp::Heal}, {12, PowerUp::Defense}, {15, PowerUp::Attack}};
    // Each count gets a fresh streak: the prize changes at 6, 12 and 15, and 11 still earns what 6
    // does.
    for (const auto& [count, prize] : settled) EXPECT_EQ(Streak{count}.claim(false), prize) << count;

    // With true, 14 yields nothing, though with false 12 is already worth a prize. At 30 Attack
    // can be had once with true and once more with false.
    Streak streak{14};
    EXPECT_FALSE(streak.claim(true));
    streak.count = 30;
    EXPECT_EQ(streak.claim(true), PowerUp::Attack);
    EXPECT_FALSE(streak.claim(true));
    EXPECT_EQ(streak.claim(false), PowerUp::Attack);
    EXPECT_FALSE(streak.claim(false));
}

TEST(FightRulesTest, EveryRecordedTurnEndsWithAnAttack) {
    const EatM attack{.kind = PlayEvent::Attack, .value1 = 48};
    const EatM item{.kind = PlayEvent::Item, .value1 = 3};
    const EatM boost{.kind = PlayEvent::PowerUp, .value1 = 1};
    RecordedRival rival({item, attack, boost});
    EXPECT_EQ(rival.nextTurn(), (std::vector{item, attack}));
    // The second turn starts at the boost, runs off the end of the record and goes on from its
    // beginning until it meets an attack.
    EXPECT_EQ(rival.nextTurn(), (std::vector{boost, item, attack}));

    const std::vector<EatM> plain{{.kind = PlayEvent::Attack, .value1 = 30}};
    // A record without any attack is passed over for a plain one worth 30, as is an empty record.
    EXPECT_EQ(RecordedRival({item}).nextTurn(), plain);
    EXPECT_EQ(RecordedRival().nextTurn(), plain);
}

TEST(BoltTest, ABoltJoinsItsEndsWithinItsBandAndItsRoom) {
    const engine::Vec2 from{24, 73};
    const engine::Vec2 to{696, 73};
    for (const float threshold : {100.F, 0.F}) {
        const Bolt bolt =
            walkBolt(from, to, {.amplitude = 2, .threshold = threshold}, 30, BoltBand{false, 33, 103});
        EXPECT_EQ(bolt.front(), from);
        EXPECT_EQ(bolt.back(), to);
        EXPECT_LE(bolt.size(), 30U);
        // 68 is midway between the band's 33 and 103, so the points must stay from 43 to 93, ten
        // inside either edge.
        for (const engine::Vec2 point : bolt) EXPECT_NEAR(point.y, 68, 25);
    }
}

}  // namespace
}  // namespace fight
