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
        engine::log("early");
        log.open(folder / "log.txt");
        engine::log("before");
        {
            const FullDisk full;
            engine::log("lost one");
            engine::log("lost two");
        }
        engine::log("after");
    }
    const engine::Files disk(folder.path(), folder.path());
    EXPECT_THAT(disk.read("log.txt"),
                AllOf(HasSubstr("early\n"), HasSubstr("before\n"), Not(HasSubstr("lost one")),
                      HasSubstr("log: 2 lines were lost, the disk being full\nafter\n")));
}

}  // namespace
