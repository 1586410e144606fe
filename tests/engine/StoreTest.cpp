/*
 * Puts saved values through restarts, kills, full disks and damaged files, on real files in a
 * temporary folder. Values set on a store reach the disk when a frame is committed or the store is
 * closed, and a run that began from a whole save also takes a copy of it. A save that cannot be
 * used is set aside under a numbered name and the copy takes its place, or the game begins empty
 * when that is no good either. The tests build on this: two openings in a row leave both a save
 * and a copy.
 */
#include "engine/io/Store.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <map>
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
    // A newline follows each logged line, so counting newlines counts messages. The sink holds
    // this fixture, which is why the destructor takes it away again.
    StoreTest() {
        setLogSink([this](std::string_view, std::string_view line) { logged.append(line) += '\n'; });
    }
    ~StoreTest() override { setLogSink({}); }

    /// With a mend of the game's kind: no honest run leaves a debt, which is brought to 0.
    std::unique_ptr<Store> open() {
        // A missing gold and a gold that is not a 64-bit integer both leave number null and are
        // passed over. A gold of -5 becomes 0, and the line returned says what was mended; an
        // empty list says that nothing was.
        const Store::Mend noDebt = [](Store::Values& values) {
            const auto gold = values.find("gold");
            auto* number = gold == values.end() ? nullptr : std::get_if<std::int64_t>(&gold->second);
            if (!number || *number >= 0) return std::vector<std::string>();
            *number = 0;
            return std::vector<std::string>{"gold held a debt"};
        };
        std::string error;
        auto store = Store::open(folder.path(), error, noDebt);
        // Throwing here lets the tests use the result without a check for null.
        if (!store) throw std::runtime_error(error);
        return store;
    }

    /// What the save holds at this moment, read from a copy of its files, since the store that has it
    /// open holds it alone.
    Store::Values savedNow() {
        const TempFolder scratch;
        // SQLite may keep committed frames in the -wal file until they are moved into the main
        // one, so both are copied. The error code lets a missing file pass without an exception.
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
    // The length of 27 bytes is given so that the zero byte and the two bytes of é after it belong
    // to the string; without it the string would end at the zero.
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
    // No commit was called, so closing the store has to write the values.
    const auto store = open();
    EXPECT_EQ(store->getInt("least"), INT_MIN);
    EXPECT_FALSE(store->getBool("flag", true));
    EXPECT_EQ(store->getFloat("volume"), 0.05F);
    EXPECT_EQ(store->getString(awkward), awkward);
    EXPECT_EQ(store->getString("digits"), "007");
    // An empty string that was saved is not a missing one, and a string of digits does not turn
    // into a number: asked for as an int, it gives the fallback of 3.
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
                // A frame keeps gold + gems at 1,000,000,000 and fills glue with the letter that
                // belongs to its gold, for example 'b' for a gold of 27. A frame written in part
                // would break one of the two.
                store->setInt("gems", kWealth - gold);
                // Enough between the two to put them on different pages.
                store->setString("glue", std::string(20'000, static_cast<char>('a' + gold % 26)));
                store->setInt("gold", gold);
                store->commit();
                if (frame == 0) close(pipeEnds[1]);
            }
        }
        // The parent's own write end must go, or the read below would wait for ever. With it gone,
        // the read returns 0 once the writer closes its end after its first commit.
        close(pipeEnds[1]);
        char none = 0;
        ASSERT_EQ(read(pipeEnds[0], &none, 1), 0);
        close(pipeEnds[0]);
        // Only varies where the kill lands.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
        kill(writer, SIGKILL);
        // Waiting makes sure that the writer is gone, and its hold on the files with it, before
        // the save is opened again.
        waitpid(writer, nullptr, 0);

        const auto store = open();
        const int gold = store->getInt("gold");
        // Each round has at least one whole frame behind it, so the gold must have grown since the
        // last round.
        EXPECT_GT(gold, std::exchange(goldBefore, gold));
        EXPECT_EQ(gold + store->getInt("gems"), kWealth);
        EXPECT_EQ(store->getString("glue"), std::string(20'000, static_cast<char>('a' + gold % 26)));
    }
    EXPECT_EQ(logged, "");
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheCopyUsed) {
    open()->setInt("gold", 100);
    // The first run had no save to copy; this second one finds it whole and leaves the copy.
    open();
    const std::string whole = disk.read("save.db");
    const std::array<std::string, 4> damages{
        std::string(5000, 'x'), whole.substr(0, whole.size() / 2),
        whole.substr(0, whole.size() / 2) + std::string(whole.size() / 2, '\x55'), ""};

    int number = 0;
    // Each round after the first begins with the save that the round before brought back from the
    // copy. Files set aside stay in the folder, so the numbers run from 1 to 4.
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
    // The save takes number 1; the bytes of the damaged copy end up under the save's name too,
    // with the next number.
    EXPECT_EQ(disk.read("save.db.damaged-1"), std::string(5000, 'x'));
    EXPECT_EQ(disk.read("save.db.damaged-2"), std::string(5000, 'y'));
}

TEST_F(StoreTest, AFailedWriteIsReportedOnceAndTriedAgain) {
    auto store = open();
    store->setInt("gold", 1);
    bool written = true;
    {
        const FullDisk full;
        // The second commit runs only when the first one fails, so two failures must leave a
        // single log line.
        written = store->commit() || store->commit();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
    EXPECT_EQ(store->getInt("gold"), 1);

    // The unsaved value stayed in memory, and with room on the disk again the next commit writes
    // it.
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
    // No store was opened, so the old file must be the one entry in the folder; a draft left
    // behind would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(StoreTest, AFileLargerThanAnyTheGameReadsIsNotRead) {
    // The last size is 64 GiB. Resizing leaves a hole that takes up almost no room on file systems
    // with sparse files, so the limit can be tried at its exact edge.
    const struct {
        std::uintmax_t size;
        bool read;
    } cases[] = {
        {Files::kLargestRead, true}, {Files::kLargestRead + 1, false}, {std::uintmax_t{64} << 30, false}};
    for (const auto& [size, read] : cases) {
        SCOPED_TRACE(size);
        logged.clear();
        ASSERT_TRUE(disk.write("cached.json", "{}"));
        std::filesystem::resize_file(folder / "cached.json", size);
        EXPECT_EQ(disk.read(folder / "cached.json").size(), read ? size : 0);
        EXPECT_EQ(disk.read(folder / "cached.json", 0, static_cast<std::size_t>(size)).size(),
                  read ? size : 0);
        EXPECT_EQ(logged.empty(), read) << logged;
    }
    // Some bytes of a large file are read all the same.
    EXPECT_EQ(disk.read(folder / "cached.json", std::size_t{1} << 30, 4), std::string(4, '\0'));
}

TEST_F(StoreTest, ServicesSaveWhenTheFrameEndsAndHoldTheFolder) {
    std::string error;
    auto services = Services::open({folder.path(), folder.path()}, error);
    ASSERT_TRUE(services) << error;
    store().setInt("gold", 3);
    // The value is still in memory only. Looking at a copy of the files shows what is on disk
    // without disturbing the store that holds them.
    EXPECT_FALSE(savedNow().contains("gold"));
    services->endFrame();
    EXPECT_TRUE(savedNow().contains("gold"));

    EXPECT_FALSE(Services::open({folder.path(), folder.path()}, error));
    EXPECT_THAT(error, HasSubstr("in use"));
    services.reset();
    EXPECT_TRUE(Services::open({folder.path(), folder.path()}, error));
}

TEST_F(StoreTest, AStartClearsOnlyTheDraftsThatKilledWritesLeft) {
    // A draft's name is .draft- followed by six letters or digits. The others miss it by having
    // none, seven, a sign among them or something in front, or by lying in a subfolder.
    const std::vector<std::string> drafts{".draft-a1B2c3", ".draft-Zz9yY8"};
    // Every write drafts at the top of the folder, so below it a name of that pattern is the player's.
    const std::vector<std::string> others{".draft-", ".draft-toolong", ".draft-a1B2c!", "x.draft-a1B2c3",
                                          "pictures/.draft-Zz9yY8"};
    ASSERT_TRUE(disk.createDirectories("pictures"));
    for (const auto* names : {&drafts, &others}) {
        for (const std::string& name : *names) ASSERT_TRUE(disk.write(name, "cut short"));
    }
    // The name fits the pattern, but a link is no draft, so it must stay.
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
        // The order matters: ownership is handed over while the child is still the superuser, and
        // the group is changed before the user, because after setuid the right to change it is
        // gone. A child that is not the superuser has nothing to drop.
        const bool dropped = getuid() != 0 || (chown(folder.path().c_str(), kNobody, kNobody) == 0 &&
                                               chown((folder / "save.db").c_str(), kNobody, kNobody) == 0 &&
                                               setgid(kNobody) == 0 && setuid(kNobody) == 0);
        chmod((folder / "save.db-shm").c_str(), 0444);
        std::string error;
        auto store = dropped ? Store::open(folder.path(), error) : nullptr;
        // _exit runs no destructors, so what the parent reads afterwards was put on disk by the
        // commit and not by closing the store. The code is 2 when there is no store, and 3 when
        // the commit failed or the value was not kept.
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
        // Opening a whole save is not enough for a copy, and neither is a commit that fails; the
        // first commit that gets through takes it.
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
    // The message is SQLite's to free, so its text is copied first. The database is closed before
    // the last check, because that check returns at once when it fails and would leave the file
    // open.
    const std::string why = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(database);
    ASSERT_EQ(status, SQLITE_OK) << why;
}

// 12,345 is 0x3039, two bytes that SQLite stores with the high one first, right behind the key;
// one of the damages below looks for them there.
constexpr int kGold = 12'345;
constexpr std::uintmax_t kHuge = std::uintmax_t{64} << 30;

class SaveDamageTest : public StoreTest {
public:
    // For the table of damages.
    using StoreTest::disk;
    using StoreTest::folder;

    /// A save of 12,345 gold, and its copy, as an honest run leaves them.
    void layGoodSave() {
        // The first run writes the save, and the second finds it whole and takes the copy. The
        // last connection to close moves the log into the file and removes it, hence the check
        // that there is none.
        open()->setInt("gold", kGold);
        open();
        ASSERT_TRUE(disk.exists("save.db.copy"));
        ASSERT_FALSE(disk.exists("save.db-wal"));
    }

    std::string save() const { return folder / "save.db"; }

    /// Puts what `make` makes in the save's place, or the copy's.
    void replaceSave(const std::function<void(const std::string&)>& make) const {
        // The old entry must go first, since making a folder, link or pipe fails where the name is
        // taken.
        std::filesystem::remove(save());
        make(save());
    }
    void replaceCopy(const std::function<void(const std::string&)>& make) const {
        std::filesystem::remove(folder / "save.db.copy");
        make(folder / "save.db.copy");
    }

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
        // The store is closed again by the end of this line, so the SQL below has the file to
        // itself. The checksum is taken over all the values with the new gold among them, so that
        // the seal matches.
        Store::Values values = open()->values();
        values["gold"] = gold;
        runSql(save(), format("UPDATE state SET value = %lld WHERE key = 'gold';"
                              "UPDATE seal SET checksum = %lld",
                              static_cast<long long>(gold), static_cast<long long>(Store::checksum(values))));
    }
};

// Kept uses the save as it is and CopyUsed goes back to the copy, so both show 12,345 gold. Mended
// keeps the save but brings its debt to 0, and Afresh finds neither file usable and starts empty,
// so both show 0.
enum class Outcome { Kept, Mended, CopyUsed, Afresh };

struct SaveDamage {
    const char* what;
    std::function<void(SaveDamageTest&)> damage;
    Outcome outcome;
    /// The files set aside, by name.
    std::vector<std::string> asides;
    /// What the log must say.
    const char* told = "";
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
        {"the write version cleared",
         [](auto& t) {
             std::string bytes = t.disk.read("save.db");
             // Byte 18 of an SQLite file holds its write version, where 1 and 2 are in use. A 0 is
             // no version at all, so this counts as damage and not as a save of a later kind.
             bytes[18] = 0;
             t.disk.write("save.db", bytes);
         },
         Outcome::CopyUsed, asideSave},
        {"a bit flipped inside the gold",
         [](auto& t) {
             std::string bytes = t.disk.read("save.db");
             const std::size_t place = bytes.find("gold\x30\x39");
             ASSERT_NE(place, std::string::npos);
             // 0x30 becomes 0xB0, which sets the sign bit, and 0xB039 reads as -20,423. That is a
             // debt, but the seal no longer matches, so the copy is used. The same number under a
             // matching seal is mended in a case further on.
             bytes[place + 4] = static_cast<char>(0xB0);
             t.disk.write("save.db", bytes);
         },
         Outcome::CopyUsed, asideOpened},
        {"a value changed without its seal",
         [](auto& t) { runSql(t.save(), "UPDATE state SET value = 99999 WHERE key = 'gold'"); },
         Outcome::CopyUsed, asideOpened},
        // The game wrote it, under looser checks perhaps: mended, not lost.
        {"a debt, sealed", [](auto& t) { t.rewriteGold(-20'423); }, Outcome::Mended, {}, "gold held a debt"},
        {"a debt, in a save that kept no seal",
         [](auto& t) { runSql(t.save(), "UPDATE state SET value = -5 WHERE key = 'gold'; DROP TABLE seal"); },
         Outcome::CopyUsed, asideOpened, "gold held a debt"},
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
        // Not a file at all, or with a log that is none: damage like any other.
        {"a folder", [](auto& t) { t.replaceSave([](auto& at) { std::filesystem::create_directory(at); }); },
         Outcome::CopyUsed, asideSave, "it is not a file"},
        {"a link to nothing",
         [](auto& t) { t.replaceSave([](auto& at) { std::filesystem::create_symlink("nowhere", at); }); },
         Outcome::CopyUsed, asideSave, "it is not a file"},
        {"a link to itself",
         [](auto& t) { t.replaceSave([](auto& at) { std::filesystem::create_symlink("save.db", at); }); },
         Outcome::CopyUsed, asideSave, "it is not a file"},
        {"its log a folder", [](auto& t) { std::filesystem::create_directory(t.folder / "save.db-wal"); },
         Outcome::CopyUsed, asideOpened, "its -wal is not a file"},
        // As a kill between the two renames of setting it aside leaves it.
        {"set aside, its log left behind",
         [](auto& t) {
             std::filesystem::rename(t.save(), t.folder / "save.db.damaged-1");
             t.disk.write("save.db-wal", std::string(4096, 'w'));
         },
         Outcome::CopyUsed,
         {"save.db.damaged-1", "save.db.damaged-2-wal"},
         "save.db-wal was set aside as"},
        {"its copy a folder",
         [](auto& t) { t.replaceCopy([](auto& at) { std::filesystem::create_directory(at); }); },
         Outcome::Kept,
         {"save.db.copy.damaged-1"},
         "save.db.copy is not a file"},
        {"its copy a pipe",
         [](auto& t) { t.replaceCopy([](auto& at) { ::mkfifo(at.c_str(), 0600); }); },
         Outcome::Kept,
         {"save.db.copy.damaged-1"},
         "save.db.copy is not a file"},
        {"its copy a link to nothing",
         [](auto& t) { t.replaceCopy([](auto& at) { std::filesystem::create_symlink("nowhere", at); }); },
         Outcome::Kept,
         {"save.db.copy.damaged-1"},
         "save.db.copy is not a file"},
        {"its copy a link to an endless device",
         [](auto& t) { t.replaceCopy([](auto& at) { std::filesystem::create_symlink("/dev/zero", at); }); },
         Outcome::Kept,
         {"save.db.copy.damaged-1"},
         "save.db.copy is not a file"},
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
             // This save has a state table and no seal. It is taken as it is because its values
             // need no mending, unlike the debt without a seal above.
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
        // For a missing save or a dead link this sets the error code and gives the largest number
        // there is, so no bytes are read below; nor are those of a save of 64 GiB.
        const std::uintmax_t damagedSize = std::filesystem::file_size(save(), missing);
        const std::string damaged = damagedSize < kHuge ? disk.read("save.db") : "";
        const bool strayShm = disk.exists("save.db-shm");
        logged.clear();

        const auto started = std::chrono::steady_clock::now();
        auto store = open();
        // A pipe, an endless device or a file of 64 GiB would hold the start up far longer if it
        // were read through.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        const bool lost = damage.outcome == Outcome::Afresh || damage.outcome == Outcome::Mended;
        EXPECT_EQ(store->getInt("gold"), lost ? 0 : kGold);
        EXPECT_EQ(asides(), damage.asides) << logged;
        EXPECT_THAT(logged, HasSubstr(damage.told));
        if (damage.outcome == Outcome::CopyUsed) {
            EXPECT_THAT(logged, HasSubstr("going back to the copy"));
        }
        // The damaged save is kept as it was found.
        if (!missing && disk.exists("save.db.damaged-1")) {
            EXPECT_EQ(std::filesystem::file_size(folder / "save.db.damaged-1"), damagedSize);
            if (!damaged.empty()) {
                EXPECT_EQ(disk.read("save.db.damaged-1"), damaged);
            }
        }

        // The next start finds the save whole, and the copy taken after the first frame whole as well.
        store->setInt("gems", 1);
        store.reset();
        // The store neither leaves a shared-memory file behind nor removes one: it is there
        // afterwards just when the case put it there.
        EXPECT_EQ(disk.exists("save.db-shm"), strayShm);
        if (strayShm) {
            EXPECT_EQ(disk.read("save.db-shm"), "sss");
        }
        const std::vector<std::string> before = asides();
        EXPECT_EQ(open()->getInt("gems"), 1);
        // The reading above comes from the save; with that removed, the next can only come from
        // the copy. The list of files set aside must not change, as neither was damaged.
        disk.remove("save.db");
        EXPECT_EQ(open()->getInt("gems"), 1);
        EXPECT_EQ(asides(), before);
    }
}

/// Every file in the folder, by name, with its size and a hash of its bytes.
std::map<std::string, std::pair<std::size_t, std::size_t>> everything(const TempFolder& folder) {
    std::map<std::string, std::pair<std::size_t, std::size_t>> found;
    const Files disk(folder.path(), folder.path());
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string bytes = disk.read(entry.path().string());
        found[entry.path().filename()] = {bytes.size(), std::hash<std::string>()(bytes)};
    }
    return found;
}

TEST_F(SaveDamageTest, ASaveOfALaterShapeRefusesTheStartAndIsLeftAsItIs) {
    // These saves have a shape that this store does not know. Going back to the copy would lose
    // what the player did in the later game, so the start is refused with an error.
    const struct {
        const char* what;
        std::function<void(SaveDamageTest&)> reshape;
    } shapes[] = {
        {"a table more", [](auto& t) { runSql(t.save(), "CREATE TABLE wheel (spin INTEGER)"); }},
        {"a column more", [](auto& t) { runSql(t.save(), "ALTER TABLE state ADD COLUMN changed INTEGER"); }},
        {"an index", [](auto& t) { runSql(t.save(), "CREATE INDEX by_value ON state (value)"); }},
        {"a strict table",
         [](auto& t) {
             runSql(t.save(),
                    "ALTER TABLE state RENAME TO old;"
                    "CREATE TABLE state (key TEXT PRIMARY KEY, value ANY) STRICT, WITHOUT ROWID;"
                    "INSERT INTO state SELECT * FROM old; DROP TABLE old");
         }},
        {"text in UTF-16",
         [](auto& t) {
             t.disk.remove("save.db");
             runSql(t.save(), format("PRAGMA encoding = 'UTF-16le';"
                                     "CREATE TABLE state (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                                     "CREATE TABLE seal (id INTEGER PRIMARY KEY CHECK (id = 0), checksum "
                                     "INTEGER NOT NULL);"
                                     "INSERT INTO state VALUES ('gold', %d); INSERT INTO seal VALUES (0, 1)",
                                     kGold));
         }},
        {"a later shape marked", [](auto& t) { runSql(t.save(), "PRAGMA user_version = 2"); }},
        {"a later SQLite to write it",
         [](auto& t) {
             std::string bytes = t.disk.read("save.db");
             bytes[18] = 3;
             t.disk.write("save.db", bytes);
         }},
        {"a later SQLite to read it",
         [](auto& t) {
             std::string bytes = t.disk.read("save.db");
             bytes[19] = 3;
             t.disk.write("save.db", bytes);
         }},
    };
    for (const auto& [what, reshape] : shapes) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        layGoodSave();
        reshape(*this);
        // Taken after the reshaping, so that the comparison shows what the refused start alone did
        // to the folder, its copy included.
        const auto before = everything(folder);

        std::string error;
        EXPECT_FALSE(Store::open(folder.path(), error, {}));
        EXPECT_THAT(error, HasSubstr("comes from a later version of Corvatide"));
        EXPECT_THAT(error, HasSubstr(save()));
        EXPECT_EQ(everything(folder), before) << "each file left as it was";
    }
}

TEST_F(SaveDamageTest, OnlyTheNewestFewSetAsideAreKept) {
    layGoodSave();
    // A folder in the save's place was the player's, so it is never deleted.
    std::filesystem::remove(save());
    std::filesystem::create_directory(save());
    open();
    // The folder above took number 1, and each round sets two files aside, so the numbers end at 1
    // + 5 × 2 = 11: even ones for the save, odd ones for its copy.
    for (int damage = 0; damage < 5; ++damage) {
        disk.write("save.db", "x");
        disk.write("save.db.copy", std::string(5000, 'y'));
        auto store = open();
        ASSERT_EQ(store->getInt("gold"), 0);
        store->setInt("gold", damage + 1);
    }
    // Each start set the save and the copy aside, and began afresh.
    EXPECT_EQ(asides(), (std::vector<std::string>{"save.db.damaged-1", "save.db.damaged-10",
                                                  "save.db.damaged-11", "save.db.damaged-9"}));
    // The three newest files stay, 9 to 11, and the folder stays though its number is the lowest.
    // The names are sorted as text, which puts 10 and 11 before 9.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "save.db.damaged-1"));
    EXPECT_EQ(disk.read("save.db.damaged-11"), std::string(5000, 'y'));
    EXPECT_THAT(logged, HasSubstr("save.db.damaged-8 was deleted"));
}

/// Makes a file immutable, where the file system and the user allow it, and undoes it at the end.
class Immutable {
public:
    explicit Immutable(const std::string& path) : path_(path) { set(true); }
    // An immutable file cannot be deleted, even by the superuser, so the flag must be cleared
    // before the temporary folder is.
    ~Immutable() { set(false); }
    bool held() const { return held_; }

private:
    void set(bool on) {
        const int descriptor = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        if (descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            // The flags were read first and just this one is changed, so the file keeps its
            // others. held_ becomes true only when the flag was being switched on and the system
            // accepted it.
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            held_ = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0 && on;
        }
        if (descriptor >= 0) ::close(descriptor);
    }

    std::string path_;
    bool held_ = false;
};

TEST_F(SaveDamageTest, ACopyThatCannotBeMovedIsCopiedInPlaceAndSaysWhyItCannotBeRenewed) {
    layGoodSave();
    disk.write("save.db", "x");
    const Immutable fixed(folder / "save.db.copy");
    if (!fixed.held()) GTEST_SKIP() << "no file can be made immutable here";
    logged.clear();
    auto store = open();
    // The copy cannot be renamed into the save's place, so its bytes have to be copied there for
    // the gold to come back.
    EXPECT_EQ(store->getInt("gold"), kGold);
    store->setInt("gems", 2);
    store.reset();
    // The copy cannot be replaced either, which is logged with the system's reason, but the save
    // itself is written all the same.
    EXPECT_THAT(logged, HasSubstr("cannot keep a copy of the saved game (Operation not permitted)"));
    EXPECT_EQ(open()->getInt("gems"), 2);
}

}  // namespace
}  // namespace engine
