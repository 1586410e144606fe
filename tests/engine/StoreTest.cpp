#include "engine/io/Store.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Services.h"
#include "support/FullDisk.h"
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

    /// With a check of the game's kind: no honest run leaves a debt.
    std::unique_ptr<Store> open() {
        const Store::Check noDebt = [](const Store::Values& values) {
            const auto gold = values.find("gold");
            const auto* number = gold == values.end() ? nullptr : std::get_if<std::int64_t>(&gold->second);
            return number && *number < 0 ? std::string("gold is negative") : std::string();
        };
        std::string error;
        auto store = Store::open(folder.path(), error, noDebt);
        if (!store) throw std::runtime_error(error);
        return store;
    }

    /// What the save holds at this moment, read from a copy of its files, since the store that has it
    /// open holds it alone.
    Store::Values savedNow() {
        const TempFolder scratch;
        for (const char* name : {"save.db", "save.db-wal"}) {
            std::error_code missing;
            std::filesystem::copy_file(folder / name, scratch / name, missing);
        }
        std::string error;
        return Store::open(scratch.path(), error)->values();
    }

    TempFolder folder;
    Files disk{folder.path(), folder.path()};
    std::string logged;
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
    auto store = open();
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
    store.reset();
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
    EXPECT_FALSE(savedNow().contains("gold"));
    services->endFrame();
    EXPECT_TRUE(savedNow().contains("gold"));

    EXPECT_FALSE(Services::open({folder.path(), folder.path()}, error));
    EXPECT_THAT(error, HasSubstr("in use"));
    services.reset();
    EXPECT_TRUE(Services::open({folder.path(), folder.path()}, error));
}

TEST_F(StoreTest, AStartClearsOnlyTheDraftsThatKilledWritesLeft) {
    const std::vector<std::string> drafts{".draft-a1B2c3", ".draft-Zz9yY8"};
    // Every write drafts at the top of the folder, so below it a name of that pattern is the player's.
    const std::vector<std::string> others{".draft-", ".draft-toolong", ".draft-a1B2c!", "x.draft-a1B2c3",
                                          "pictures/.draft-Zz9yY8"};
    ASSERT_TRUE(disk.createDirectories("pictures"));
    for (const auto* names : {&drafts, &others}) {
        for (const std::string& name : *names) ASSERT_TRUE(disk.write(name, "cut short"));
    }
    std::filesystem::create_symlink("pictures/.draft-Zz9yY8", folder / ".draft-Link00");

    std::string error;
    ASSERT_TRUE(Services::open({folder.path(), folder.path()}, error)) << error;
    for (const std::string& name : drafts) EXPECT_FALSE(disk.exists(name)) << name;
    for (const std::string& name : others) EXPECT_TRUE(disk.exists(name)) << name;
    EXPECT_TRUE(std::filesystem::is_symlink(folder / ".draft-Link00"));
}

TEST_F(StoreTest, AnUnwritableSharedMemoryFileBesideTheSaveIsLeftAlone) {
    open()->setInt("gold", 5);
    ASSERT_TRUE(disk.write("save.db-shm", std::string(3, 's')));
    const pid_t game = fork();
    if (game == 0) {
        // Write permissions do not bind the superuser, who plays as nobody here.
        constexpr uid_t kNobody = 65534;
        const bool dropped = getuid() != 0 || (chown(folder.path().c_str(), kNobody, kNobody) == 0 &&
                                               chown((folder / "save.db").c_str(), kNobody, kNobody) == 0 &&
                                               setgid(kNobody) == 0 && setuid(kNobody) == 0);
        chmod((folder / "save.db-shm").c_str(), 0444);
        std::string error;
        auto store = dropped ? Store::open(folder.path(), error) : nullptr;
        if (!store) _exit(2);
        store->setInt("gold", 6);
        _exit(store->commit() && store->getInt("gold") == 6 ? 0 : 3);
    }
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(open()->getInt("gold"), 6);
}

TEST_F(StoreTest, TheFolderStaysHeldWhateverIsDeletedInIt) {
    std::string error;
    const auto services = Services::open({folder.path(), folder.path()}, error);
    ASSERT_TRUE(services) << error;
    // Where the lock used to be taken.
    std::filesystem::remove(folder / "lock");
    EXPECT_FALSE(Services::open({folder.path(), folder.path()}, error));
    EXPECT_THAT(error, HasSubstr("in use"));
}

TEST_F(StoreTest, TheCopyIsTakenOnlyOnceAFrameOfACleanSaveIsWritten) {
    open()->setInt("gold", 7);
    EXPECT_FALSE(disk.exists("save.db.copy")) << "a new game has nothing to keep";
    {
        const auto store = open();
        EXPECT_FALSE(disk.exists("save.db.copy"));
        {
            const FullDisk full;
            EXPECT_FALSE(store->commit());
        }
        EXPECT_FALSE(disk.exists("save.db.copy"));
        EXPECT_TRUE(store->commit());
        EXPECT_TRUE(disk.exists("save.db.copy"));
    }
    disk.remove("save.db");
    EXPECT_EQ(open()->getInt("gold"), 7);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

/// Runs SQL on a database file as another program would.
void runSql(const std::string& path, const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    char* message = nullptr;
    const int status = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &message);
    const std::string why = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(database);
    ASSERT_EQ(status, SQLITE_OK) << why;
}

constexpr int kGold = 12'345;
constexpr std::uintmax_t kHuge = std::uintmax_t{64} << 30;

class SaveDamageTest : public StoreTest {
public:
    // For the table of damages.
    using StoreTest::disk;
    using StoreTest::folder;

    /// A save of 12,345 gold, and its copy, as an honest run leaves them.
    void layGoodSave() {
        open()->setInt("gold", kGold);
        open();
        ASSERT_TRUE(disk.exists("save.db.copy"));
        ASSERT_FALSE(disk.exists("save.db-wal"));
    }

    std::string save() const { return folder / "save.db"; }

    /// Every file that has been set aside, by name.
    std::vector<std::string> asides() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().filename().string().find("damaged") != std::string::npos)
                names.push_back(entry.path().filename());
        }
        std::ranges::sort(names);
        return names;
    }

    /// Lays the good save again with its gold changed, and its seal made to match, as a hand that knew the
    /// format would.
    void rewriteGold(std::int64_t gold) {
        Store::Values values = open()->values();
        values["gold"] = gold;
        runSql(save(), format("UPDATE state SET value = %lld WHERE key = 'gold';"
                              "UPDATE seal SET checksum = %lld",
                              static_cast<long long>(gold), static_cast<long long>(Store::checksum(values))));
    }
};

enum class Outcome { Kept, CopyUsed, Afresh };

struct SaveDamage {
    const char* what;
    std::function<void(SaveDamageTest&)> damage;
    Outcome outcome;
    /// The files set aside, by name.
    std::vector<std::string> asides;
};

TEST_F(SaveDamageTest, EachDamageIsSetAsideAndTheCopyUsed) {
    const std::vector<std::string> asideSave = {"save.db.damaged-1"};
    // SQLite opened these, and made the file's log, which goes with it.
    const std::vector<std::string> asideOpened = {"save.db.damaged-1", "save.db.damaged-1-wal"};
    const std::vector<SaveDamage> damages{
        {"cut to one byte", [](auto& t) { t.disk.write("save.db", t.disk.read("save.db").substr(0, 1)); },
         Outcome::CopyUsed, asideSave},
        {"cut to nothing", [](auto& t) { t.disk.write("save.db", ""); }, Outcome::CopyUsed, asideSave},
        {"missing", [](auto& t) { t.disk.remove("save.db"); }, Outcome::CopyUsed, {}},
        // As a kill leaves it halfway through setting a save aside: the log of the damaged file is still
        // there, and must not be read into the copy.
        {"missing, its log left behind",
         [](auto& t) {
             t.disk.remove("save.db");
             t.disk.write("save.db-wal", std::string(4096, 'w'));
         },
         Outcome::CopyUsed,
         {"save.db.damaged-1-wal"}},
        {"a database of another kind",
         [](auto& t) {
             t.disk.remove("save.db");
             runSql(t.save(), "CREATE TABLE other (gold); INSERT INTO other VALUES (1)");
         },
         Outcome::CopyUsed, asideSave},
        {"a database with no tables",
         [](auto& t) {
             t.disk.remove("save.db");
             runSql(t.save(), "PRAGMA user_version = 1");
         },
         Outcome::CopyUsed, asideSave},
        {"the write version raised",
         [](auto& t) {
             std::string bytes = t.disk.read("save.db");
             bytes[18] = 3;
             t.disk.write("save.db", bytes);
         },
         Outcome::CopyUsed, asideSave},
        {"a bit flipped inside the gold",
         [](auto& t) {
             std::string bytes = t.disk.read("save.db");
             const std::size_t place = bytes.find("gold\x30\x39");
             ASSERT_NE(place, std::string::npos);
             bytes[place + 4] = static_cast<char>(0xB0);
             t.disk.write("save.db", bytes);
         },
         Outcome::CopyUsed, asideOpened},
        {"a value changed without its seal",
         [](auto& t) { runSql(t.save(), "UPDATE state SET value = 99999 WHERE key = 'gold'"); },
         Outcome::CopyUsed, asideOpened},
        {"a debt, sealed", [](auto& t) { t.rewriteGold(-20'423); }, Outcome::CopyUsed, asideOpened},
        {"emptied, sealed",
         [](auto& t) { runSql(t.save(), "DELETE FROM state; UPDATE seal SET checksum = 0"); },
         Outcome::CopyUsed, asideOpened},
        {"grown past any save", [](auto& t) { std::filesystem::resize_file(t.save(), kHuge); },
         Outcome::CopyUsed, asideSave},
        {"its copy grown past any save",
         [](auto& t) { std::filesystem::resize_file(t.folder / "save.db.copy", kHuge); },
         Outcome::Kept,
         {"save.db.copy.damaged-1"}},
        {"cut, and its copy grown past any save",
         [](auto& t) {
             t.disk.write("save.db", "x");
             std::filesystem::resize_file(t.folder / "save.db.copy", kHuge);
         },
         Outcome::Afresh,
         {"save.db.copy.damaged-1", "save.db.damaged-1"}},
        {"cut, and its copy too",
         [](auto& t) {
             t.disk.write("save.db", "x");
             t.disk.write("save.db.copy", "y");
         },
         Outcome::Afresh,
         {"save.db.damaged-1", "save.db.damaged-2"}},
        // Nothing to do with the save, but SQLite used to map it, and to fault on one that it cannot grow.
        {"a stray shared-memory file",
         [](auto& t) { t.disk.write("save.db-shm", std::string(3, 's')); },
         Outcome::Kept,
         {}},
        {"written before seals were kept",
         [](auto& t) {
             t.disk.remove("save.db");
             t.disk.remove("save.db.copy");
             runSql(t.save(),
                    format("CREATE TABLE IF NOT EXISTS state (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                           "INSERT INTO state VALUES ('gold', %d)",
                           kGold));
         },
         Outcome::Kept,
         {}},
    };

    for (const SaveDamage& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        layGoodSave();
        damage.damage(*this);
        std::error_code missing;
        const std::uintmax_t damagedSize = std::filesystem::file_size(save(), missing);
        const std::string damaged = damagedSize < kHuge ? disk.read("save.db") : "";
        const bool strayShm = disk.exists("save.db-shm");
        logged.clear();

        const auto started = std::chrono::steady_clock::now();
        auto store = open();
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        EXPECT_EQ(store->getInt("gold"), damage.outcome == Outcome::Afresh ? 0 : kGold);
        EXPECT_EQ(asides(), damage.asides) << logged;
        if (damage.outcome == Outcome::CopyUsed) {
            EXPECT_THAT(logged, HasSubstr("going back to the copy"));
        }
        // The damaged save is kept as it was found.
        if (disk.exists("save.db.damaged-1")) {
            EXPECT_EQ(std::filesystem::file_size(folder / "save.db.damaged-1"), damagedSize);
            if (!damaged.empty()) {
                EXPECT_EQ(disk.read("save.db.damaged-1"), damaged);
            }
        }

        // The next start finds the save whole, and the copy taken after the first frame whole as well.
        store->setInt("gems", 1);
        store.reset();
        EXPECT_EQ(disk.exists("save.db-shm"), strayShm);
        if (strayShm) {
            EXPECT_EQ(disk.read("save.db-shm"), "sss");
        }
        const std::vector<std::string> before = asides();
        EXPECT_EQ(open()->getInt("gems"), 1);
        disk.remove("save.db");
        EXPECT_EQ(open()->getInt("gems"), 1);
        EXPECT_EQ(asides(), before);
    }
}

}  // namespace
}  // namespace engine
