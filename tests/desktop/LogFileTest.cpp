/*
 * Checks what the log file holds after a full disk, after a flood of lines and after a second run.
 * Each LogFile lives in a block of its own, so it is gone before its file is read back.
 */
#include "desktop/LogFile.h"

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

TEST(LogFileTest, AFullDiskCostsTheLinesOfItsTimeAndNoMore) {
    const TempFolder folder;
    {
        desktop::LogFile log;
        // Logged before open(), yet expected in the file, so lines have to be held until there is
        // one.
        engine::log("early");
        log.open(folder / "log.txt");
        engine::log("before");
        {
            const FullDisk full;
            engine::log("lost one");
            engine::log("lost two");
        }
        // The first line that fits again brings the note about the two lost ones, which must stand
        // right before it.
        engine::log("after");
    }
    const engine::Files disk(folder.path(), folder.path());
    EXPECT_THAT(disk.read("log.txt"),
                AllOf(HasSubstr("early\n"), HasSubstr("before\n"), Not(HasSubstr("lost one")),
                      HasSubstr("log: 2 lines were lost, the disk being full\nafter\n")));
}

TEST(LogFileTest, AFloodStopsAtTheBoundSaysSoOnceAndTheNextRunStartsAnew) {
    const TempFolder folder;
    const engine::Files disk(folder.path(), folder.path());
    const std::string line(99, 'x');
    {
        desktop::LogFile log;
        log.open(folder / "log.txt");
        // Twice what the bound holds, as a long match's stream of server messages would write.
        for (std::size_t written = 0; written < 2 * desktop::LogFile::kLargestRun; written += line.size() + 1)
            engine::log("%s", line.c_str());
    }
    const std::string run = disk.read("log.txt");
    EXPECT_LE(run.size(), desktop::LogFile::kLargestRun);
    // The run may stop short of the bound by less than two lines of 99 letters, that is 198 bytes.
    EXPECT_GT(run.size(), desktop::LogFile::kLargestRun - 2 * line.size());
    const std::string told = "later lines are dropped\n";
    EXPECT_TRUE(run.ends_with(told));
    // The first place the notice is found is also the end of the file, so there is no earlier one.
    EXPECT_EQ(run.find(told), run.size() - told.size()) << "said once";
    {
        desktop::LogFile log;
        log.open(folder / "log.txt");
        engine::log("next run");
    }
    EXPECT_EQ(disk.read("log.txt.old"), run);
    EXPECT_THAT(disk.read("log.txt"), HasSubstr("next run\n"));
}

}  // namespace
