#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Model/ModelTest.h"
#include "Model/StoreKeys.h"

// A save made by the x86 build is in saves/x86.db. Every build opens it with the same balances, and every
// build writes the very same bytes for the same play, so that the x86 build opens what an ARM build writes
// as it opens its own. CORVATIDE_WRITE_SAVE=1 writes the file anew from the build that runs the test.
class SaveExchange : public ModelTest {
protected:
    static constexpr char kFixture[] = CORVATIDE_SOURCE_DIR "/tests/Model/saves/x86.db";
    /// 2106, past the end of an unsigned 32-bit count of seconds.
    static constexpr std::int64_t kManaClock = 4'296'888'000;

    static void play() {
        game().addGold(123'456);
        game().addGem(789);
        game().AddCard(2, 3);
        store().setInt64(keys::kManaClock, kManaClock);
        store().setInt(keys::kMana, 7);
        store().setDouble(keys::kHpDivisor, 1.5);
        store().setString(keys::kMoreGamesLink, "Quạ \U0001F426");
        store().commit();
    }

    void expectBalances() {
        EXPECT_EQ(std::tuple(game().getGold(), game().getGem(), game().getCard(3)),
                  std::tuple(123'456, 789, 2));
        EXPECT_EQ(store().getInt64(keys::kManaClock), kManaClock);
        EXPECT_EQ(store().getInt(keys::kMana), 7);
        EXPECT_EQ(store().getDouble(keys::kHpDivisor), 1.5);
        EXPECT_EQ(store().getString(keys::kMoreGamesLink), "Quạ \U0001F426");
    }

    static std::string bytesOf(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    static std::string savePath() { return engine::files().writablePath() + "save.db"; }
};

TEST_F(SaveExchange, TheX86BuildsSaveOpensWithTheSameBalances) {
    const std::string fixture = bytesOf(kFixture);
    ASSERT_FALSE(fixture.empty());
    reopenWithSave(fixture);
    player = {};
    game().loadDataGame(&player);
    expectBalances();
}

TEST_F(SaveExchange, ThisBuildWritesTheSameBytesAsTheX86Build) {
    play();
    restart();
    expectBalances();
    const std::string written = bytesOf(savePath());
    if (const char* anew = std::getenv("CORVATIDE_WRITE_SAVE"); anew && *anew == '1') {
        std::ofstream(kFixture, std::ios::binary) << written;
    }
    EXPECT_TRUE(written == bytesOf(kFixture));
}
