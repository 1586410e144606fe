#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"

// A process may play one game after another; nothing that one run set may reach into the next.
TEST(RunTest, TheNextRunHasTheSystemsClockAndUnseededChance) {
    constexpr std::int64_t kHeldMs = 1000;
    engine::seedRandom(7);
    engine::ruleRandom().next();
    engine::effectRandom().next();
    engine::clock::hold(kHeldMs);
    engine::endRun();

    EXPECT_GT(engine::clock::nowMs(), kHeldMs);
    engine::Random unseeded;
    const std::uint64_t first = unseeded.next();
    EXPECT_EQ(engine::ruleRandom().next(), first);
    EXPECT_EQ(engine::effectRandom().next(), first);
}
