// What the game makes of its saves: which it takes for its own, and what it tells when saving fails.

#include <algorithm>
#include <climits>
#include <filesystem>

#include "Model/SaveCheck.h"
#include "Model/StoreKeys.h"
#include "engine/io/Files.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

using SavesTest = GameTest;

TEST(SaveCheck, RefusesOnlyWhatNoRunOfTheGameWrites) {
    const struct {
        const char* key;
        Store::Value value;
        bool refused;
    } cases[] = {
        {"mem_mgold", std::int64_t{12'345}, false},
        {"mem_mgold", std::int64_t{INT_MAX}, false},
        {"mem_mgold", std::int64_t{-20'423}, true},
        {"mem_mgold", std::int64_t{1} << 40, true},
        {"mem_mgold", std::string("12345"), true},
        {"mem_mgold", 12.5, true},
        {"mem_mgems", std::int64_t{-1}, true},
        {"mem_item_4", std::int64_t{-1}, true},
        {"mem_card_6", std::int64_t{-1}, true},
        {"mem_p_lose", std::int64_t{-1}, true},
        {"mem_mama", std::int64_t{500}, false},
        {"mem_mama", std::int64_t{-5}, true},
        {"mem_currHero", std::int64_t{6}, false},
        {"mem_currHero", std::int64_t{7}, true},
        {"mem_level_unlock", std::int64_t{69}, false},
        {"mem_level_unlock", std::int64_t{70}, true},
        {"mem_star_level69", std::int64_t{3}, false},
        {"mem_star_level69", std::int64_t{4}, true},
        {"mem_status_lock_2", std::int64_t{2}, true},
        {"mem_curr_dai", std::int64_t{7}, true},
        {"mem_counttimeOnline", std::int64_t{300}, false},
        {"mem_counttimeOnline", std::int64_t{301}, true},
        // What may honestly be below 0, and what the game does not bound.
        {"key_save_last_second", std::int64_t{-1}, false},
        {"mem_idx_user_c", std::int64_t{-1}, false},
        {"mem_my_spin", std::int64_t{0}, false},
        {"daily_win_key", std::int64_t{-3}, false},
    };
    for (const auto& [key, value, refused] : cases) {
        SCOPED_TRACE(key);
        Store::Values values{{keys::kGems, std::int64_t{5}}};
        values.insert_or_assign(key, value);
        const std::string fault = findSaveFault(values);
        EXPECT_EQ(!fault.empty(), refused) << fault;
        if (refused) {
            EXPECT_THAT(fault, testing::HasSubstr(key));
        }
    }
}

TEST_F(SavesTest, ASaveWithADebtIsSetAsideAndTheCopyPlayed) {
    game.boot();
    game.store().setInt(keys::kGold, 12'345);
    game.start();
    // A start that opened with the gold, and wrote a frame, has taken the copy.
    game.restart();
    game.stop();
    // A hand that knows how the store seals its values, and leaves the copy alone.
    const Files disk(game.dataFolder(), game.dataFolder());
    const std::string copy = disk.read("save.db.copy");
    ASSERT_FALSE(copy.empty());
    {
        std::string error;
        auto store = Store::open(game.dataFolder(), error);
        ASSERT_TRUE(store) << error;
        store->setInt(keys::kGold, -20'423);
    }
    ASSERT_TRUE(disk.write("save.db.copy", copy));
    game.start();
    EXPECT_EQ(game.store().getInt(keys::kGold), 12'345);
    EXPECT_TRUE(std::filesystem::exists(game.dataFolder() + "/save.db.damaged-1"));
    EXPECT_TRUE(game.logged("mem_mgold holds -20423"));
}

TEST_F(SavesTest, SavingThatKeepsFailingIsToldOnceAndTriedUntilItWorks) {
    game.start();
    const std::string told = "Your progress cannot be saved. The game keeps trying.";
    {
        const FullDisk full;
        game.store().setInt(keys::kGold, 77);
        game.run(1);
        EXPECT_EQ(std::ranges::count(game.toasts(), told), 0) << "a moment's trouble is not worth a word";
        game.run(10);
        EXPECT_EQ(std::ranges::count(game.toasts(), told), 1);
        EXPECT_TRUE(game.store().failing());
    }
    game.step();
    EXPECT_FALSE(game.store().failing());
    game.restart();
    EXPECT_EQ(game.store().getInt(keys::kGold), 77);
}

}  // namespace
