// What the game makes of its saves: which it takes for its own, and what it tells when saving fails.

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <optional>

#include "Model/SaveCheck.h"
#include "Model/StoreKeys.h"
#include "engine/io/Files.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

using SavesTest = GameTest;

// Mends a small map of raw values in place and checks both results: the map itself and the list of
// messages that mendSave returns, which gets one entry for a mended value and none for a value
// left alone.
TEST(SaveCheck, MendsOnlyWhatNoRunOfTheGameWritesToTheNearestThatItDoes) {
    using Number = std::int64_t;
    // Bounds are tried from both sides: hero 6 stays while 7 becomes 6, and level 69 stays while
    // 70 becomes 69. Wrong types are converted where they can be, so the text "12345" becomes the
    // number 12345 and 12.5 is rounded to 13, while "a lot" and a NaN fall back to 0.
    const struct {
        const char* key;
        Store::Value value;
        /// None: the value is the game's own, and stays.
        std::optional<Number> mended;
    } cases[] = {
        {"mem_mgold", Number{12'345}, std::nullopt},
        {"mem_mgold", Number{INT_MAX}, std::nullopt},
        {"mem_mgold", Number{-20'423}, 0},
        {"mem_mgold", Number{1} << 40, INT_MAX},
        {"mem_mgold", std::string("12345"), 12'345},
        {"mem_mgold", std::string("a lot"), 0},
        {"mem_mgold", 12.5, 13},
        {"mem_mgold", -1e300, 0},
        {"mem_mgold", std::nan(""), 0},
        {"mem_mgems", Number{-1}, 0},
        {"mem_item_4", Number{-1}, 0},
        {"mem_card_6", Number{-3}, 0},
        {"mem_p_lose", Number{-1}, 0},
        {"mem_mama", Number{500}, std::nullopt},
        {"mem_mama", Number{-5}, 0},
        {"mem_currHero", Number{6}, std::nullopt},
        {"mem_currHero", Number{7}, 6},
        {"mem_level_unlock", Number{69}, std::nullopt},
        {"mem_level_unlock", Number{70}, 69},
        {"mem_star_level69", Number{3}, std::nullopt},
        {"mem_star_level69", Number{4}, 3},
        {"mem_status_lock_2", Number{2}, 1},
        {"mem_curr_dai", Number{7}, 6},
        {"mem_counttimeOnline", Number{300}, std::nullopt},
        {"mem_counttimeOnline", Number{301}, 300},
        // What may honestly be below 0, and what the game does not bound.
        {"key_save_last_second", Number{-1}, std::nullopt},
        {"mem_idx_user_c", Number{-1}, std::nullopt},
        {"mem_my_spin", Number{0}, std::nullopt},
        {"daily_win_key", Number{-3}, std::nullopt},
        {"daily_win_key", std::string("text"), std::nullopt},
    };
    for (const auto& [key, value, mended] : cases) {
        SCOPED_TRACE(key);
        // A valid neighbour goes in beside the value under test, to show that mending one key
        // leaves the others as they were.
        Store::Values values{{keys::kWins, Number{5}}};
        values.insert_or_assign(key, value);
        const std::vector<std::string> told = mendSave(values);
        EXPECT_EQ(values.at(keys::kWins), Store::Value(Number{5})) << "only the faulty value changes";
        EXPECT_EQ(values.at(key), mended ? Store::Value(*mended) : value);
        // This has to be an ASSERT, because told[0] is read next and would be out of range in an
        // empty list.
        ASSERT_EQ(told.size(), mended ? 1U : 0U);
        if (mended) {
            EXPECT_THAT(told[0], testing::HasSubstr(key));
            EXPECT_THAT(told[0], testing::HasSubstr("holds " + std::to_string(*mended) + " now"));
        }
    }
}

/// A run of the game saved these, as an earlier version whose checks were looser might have, and sealed
/// them: an update must play on with them, mended.
TEST_F(SavesTest, ASealedSaveWithValuesOutsideTheChecksIsMendedValueByValue) {
    // The gold is set between boot and start and lies within its range. It has to come through the
    // mending untouched, unlike the four values written later.
    game.boot();
    game.store().setInt(keys::kGold, 12'345);
    game.start();
    game.stop();
    {
        // Writes past the running game, straight into its data folder. The game is stopped first
        // and this store's scope ends before the next start, so the two do not work on the same
        // folder at once.
        std::string error;
        auto store = Store::open(game.dataFolder(), error);
        ASSERT_TRUE(store) << error;
        store->setInt(keys::kGems, -20'423);
        store->setInt(keys::cards(2), -3);
        store->setInt(keys::kDailyGiftStep, 7);
        // Of the right amount but the wrong type: the wins must come back as the number 41, not as
        // 0.
        store->setString(keys::kWins, "41");
    }
    game.start();
    EXPECT_EQ(game.store().getInt(keys::kGold), 12'345);
    EXPECT_EQ(game.store().getInt(keys::kGems), 0);
    EXPECT_EQ(game.store().getInt(keys::cards(2)), 0);
    // A step counts from 0, so the nearest valid one to 7 is the last, one less than the number of
    // steps.
    EXPECT_EQ(game.store().getInt(keys::kDailyGiftStep), kGiftStepCount - 1);
    EXPECT_EQ(game.store().getInt(keys::kWins), 41);
    // Each mended key has to be named in the log along with what it held.
    for (const std::string& key :
         std::vector<std::string>{keys::kGems, keys::cards(2), keys::kDailyGiftStep, keys::kWins})
        EXPECT_TRUE(game.logged(key + " held ")) << key;
    // A save with odd values but a valid seal must be mended where it is, not set aside under a
    // name with "damaged" in it.
    const std::filesystem::directory_iterator files(game.dataFolder());
    EXPECT_FALSE(std::ranges::any_of(files, [](const auto& entry) {
        return entry.path().filename().string().find("damaged") != std::string::npos;
    }));

    // The mended values were saved under a seal of their own, so the next start finds nothing to mend.
    game.restart();
    EXPECT_EQ(game.store().getInt(keys::kGems), 0);
    EXPECT_EQ(game.store().getInt(keys::kWins), 41);
    EXPECT_FALSE(game.logged("is mended"));
}

// The disk stays full for as long as the FullDisk object lives, so the inner block marks out the
// time in which saving fails.
TEST_F(SavesTest, SavingThatKeepsFailingIsToldOnceAndTriedUntilItWorks) {
    game.start();
    const std::string told = "Your progress cannot be saved. The game keeps trying.";
    {
        const FullDisk full;
        game.store().setInt(keys::kGold, 77);
        game.run(1);
        // After one second of failure nothing is said yet.
        EXPECT_EQ(std::ranges::count(game.toasts(), told), 0) << "a moment's trouble is not worth a word";
        game.run(10);
        // Eleven seconds in, the message has been shown once and is not repeated, though the store
        // still reports that it is failing.
        EXPECT_EQ(std::ranges::count(game.toasts(), told), 1);
        EXPECT_TRUE(game.store().failing());
    }
    // With room on the disk again, one step is enough for the waiting save to go through, without
    // another change to the store.
    game.step();
    EXPECT_FALSE(game.store().failing());
    game.restart();
    // The gold was set while nothing could be written, so finding it after a restart proves that
    // the later attempt saved it.
    EXPECT_EQ(game.store().getInt(keys::kGold), 77);
}

}  // namespace
