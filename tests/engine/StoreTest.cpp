#include "engine/io/Store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Services.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;

class StoreTest : public testing::Test {
protected:
    StoreTest() {
        setLogSink([this](std::string_view, std::string_view line) { logged.append(line) += '\n'; });
    }
    ~StoreTest() override { setLogSink({}); }

    std::unique_ptr<Store> open() {
        std::string error;
        auto store = Store::open(folder.path(), error);
        if (!store) throw std::runtime_error(error);
        return store;
    }

    TempFolder folder;
    Files disk{folder.path(), folder.path()};
    std::string logged;
};

/// No file may grow while this lives, as on a full disk.
class FullDisk {
public:
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int);
};

TEST_F(StoreTest, EveryKindOfValueSurvivesARestart) {
    const std::string awkward("'); DROP TABLE state; --\0é", 27);
    {
        const auto store = open();
        store->setInt("least", INT_MIN);
        store->setBool("flag", false);
        store->setFloat("volume", 0.05F);
        store->setString(awkward, awkward);
        store->setString("digits", "007");
        store->setString("empty", "");
    }
    const auto store = open();
    EXPECT_EQ(store->getInt("least"), INT_MIN);
    EXPECT_FALSE(store->getBool("flag", true));
    EXPECT_EQ(store->getFloat("volume"), 0.05F);
    EXPECT_EQ(store->getString(awkward), awkward);
    EXPECT_EQ(store->getString("digits"), "007");
    EXPECT_EQ(store->getString("empty", "fallback"), "");
    EXPECT_EQ(store->getInt("missing", 7), 7);
    EXPECT_EQ(store->getInt("digits", 3), 3);
}

TEST_F(StoreTest, AKillWhileWritingKeepsWholeFrames) {
    constexpr int kWealth = 1'000'000'000;
    int goldBefore = 0;
    for (int round = 0; round < 12; ++round) {
        std::array<int, 2> pipeEnds{};
        ASSERT_EQ(pipe(pipeEnds.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            const auto store = open();
            for (int frame = 0;; ++frame) {
                const int gold = store->getInt("gold") + 1;
                store->setInt("gems", kWealth - gold);
                // Enough between the two to put them on different pages.
                store->setString("glue", std::string(20'000, static_cast<char>('a' + gold % 26)));
                store->setInt("gold", gold);
                store->commit();
                if (frame == 0) close(pipeEnds[1]);
            }
        }
        close(pipeEnds[1]);
        char none = 0;
        ASSERT_EQ(read(pipeEnds[0], &none, 1), 0);
        close(pipeEnds[0]);
        // Only varies where the kill lands.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const auto store = open();
        const int gold = store->getInt("gold");
        EXPECT_GT(gold, std::exchange(goldBefore, gold));
        EXPECT_EQ(gold + store->getInt("gems"), kWealth);
        EXPECT_EQ(store->getString("glue"), std::string(20'000, static_cast<char>('a' + gold % 26)));
    }
    EXPECT_EQ(logged, "");
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheCopyUsed) {
    open()->setInt("gold", 100);
    open();
    const std::string whole = disk.read("save.db");
    const std::array<std::string, 4> damages{
        std::string(5000, 'x'), whole.substr(0, whole.size() / 2),
        whole.substr(0, whole.size() / 2) + std::string(whole.size() / 2, '\x55'), ""};

    int number = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++number);
        logged.clear();
        disk.write("save.db", damaged);
        EXPECT_EQ(open()->getInt("gold"), 100);
        EXPECT_THAT(logged, HasSubstr("damaged"));
        const std::string aside = format("save.db.damaged-%d", number);
        EXPECT_TRUE(disk.exists(aside));
        EXPECT_EQ(disk.read(aside), damaged);
    }
}

TEST_F(StoreTest, WithTheCopyDamagedTooItStartsAfresh) {
    disk.write("save.db", std::string(5000, 'x'));
    disk.write("save.db.copy", std::string(5000, 'y'));
    open()->setInt("gold", 5);
    EXPECT_EQ(open()->getInt("gold"), 5);
    EXPECT_EQ(disk.read("save.db.damaged-1"), std::string(5000, 'x'));
    EXPECT_EQ(disk.read("save.db.damaged-2"), std::string(5000, 'y'));
}

TEST_F(StoreTest, AFailedWriteIsReportedOnceAndTriedAgain) {
    const auto store = open();
    store->setInt("gold", 1);
    bool written = true;
    {
        const FullDisk full;
        written = store->commit() || store->commit();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
    EXPECT_EQ(store->getInt("gold"), 1);

    EXPECT_TRUE(store->commit());
    EXPECT_EQ(open()->getInt("gold"), 1);
}

TEST_F(StoreTest, AFailedFileWriteLeavesTheOldBytesAndNoLitter) {
    ASSERT_TRUE(disk.write("level.json", "old"));
    bool written = true;
    {
        const FullDisk full;
        written = disk.write("level.json", "new");
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(disk.read("level.json"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(StoreTest, ServicesSaveWhenTheFrameEndsAndHoldTheFolder) {
    std::string error;
    auto services = Services::open({folder.path(), folder.path()}, error);
    ASSERT_TRUE(services) << error;
    store().setInt("gold", 3);
    EXPECT_FALSE(open()->has("gold"));
    services->endFrame();
    EXPECT_TRUE(open()->has("gold"));

    EXPECT_FALSE(Services::open({folder.path(), folder.path()}, error));
    EXPECT_THAT(error, HasSubstr("in use"));
    services.reset();
    EXPECT_TRUE(Services::open({folder.path(), folder.path()}, error));
}

TEST_F(StoreTest, AStartClearsTheDraftsThatKilledWritesLeft) {
    const std::vector<std::string> drafts{".draft-a1B2c3", "pictures/.draft-Zz9yY8"};
    // Only the names that a write gives its drafts go.
    const std::vector<std::string> others{".draft-", ".draft-toolong", "pictures/x.draft-a1B2c3"};
    ASSERT_TRUE(disk.createDirectories("pictures"));
    for (const auto* names : {&drafts, &others}) {
        for (const std::string& name : *names) ASSERT_TRUE(disk.write(name, "cut short"));
    }

    std::string error;
    ASSERT_TRUE(Services::open({folder.path(), folder.path()}, error)) << error;
    for (const std::string& name : drafts) EXPECT_FALSE(disk.exists(name)) << name;
    for (const std::string& name : others) EXPECT_TRUE(disk.exists(name)) << name;
}

}  // namespace
}  // namespace engine
