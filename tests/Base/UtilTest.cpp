/*
 * Checks the helper functions for money texts, byte reading, scaling and picture addresses, then
 * the background tasks. A task runs its work on another thread but reports its start, progress and
 * result on the game's thread, and it lets go of itself when done.
 */
#include "Base/Util.h"

#include "Base/AsyncTask.h"
#include "FBHelper/ServiceSettings.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

using UtilTest = GameTest;

TEST_F(UtilTest, MoneyTexts) {
    // Grouping puts dots between thousands. The compact form starts at 1000, has two decimals and
    // pads short numbers with a space: 123456789 gives 123.46M. T is the largest unit, so 4000 of
    // them stay "4000.00T".
    const std::tuple<long long, std::string, std::string> cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1.000", " 1.00K"},
        {100000, "100.000", "100.00K"},
        {1004007, "1.004.007", " 1.00M"},
        {123456789, "123.456.789", "123.46M"},
        {2500000000, "2.500.000.000", " 2.50B"},
        {4000000000000000, "4.000.000.000.000.000", "4000.00T"},
    };
    for (const auto& [amount, grouped, compact] : cases) {
        EXPECT_EQ(Util::convertMoneyToString(amount), grouped);
        EXPECT_EQ(Util::convertMoneyToString2(amount), compact);
    }
    EXPECT_EQ(Util::convertMoneyToString(-5), "0");
}

TEST_F(UtilTest, BytesAreReadUnsignedAndBigEndian) {
    EXPECT_EQ(Util::byteToInt("\xFF\xFF\xFF\xFE"), -2);
    // The last byte is above 127 and would count as negative if read signed. Read unsigned, it is
    // 1 * 256 + 128 = 384.
    EXPECT_EQ(Util::byteToInt("\0\0\x01\x80"), 384);
    EXPECT_EQ(Util::byteToShort("\xFF\xFE"), 65534);
}

TEST_F(UtilTest, ACounterScaledNodeKeepsItsShapeInAStretchedView) {
    // The more stretched axis is scaled down to make up for it: from 2 to 1.5 in height for the
    // tall view, and from 2 to 1 in width for the wide one.
    const std::pair<Size, Vec2> cases[] = {{{1080, 2400}, {2, 1.5}}, {{1440, 1200}, {1, 2}}};
    for (const auto& [view, scale] : cases) {
        game.setup.viewSize = view;
        game.launch();
        EXPECT_EQ(Util::reScaleSprite(ui::scaled(make<Node>(), 2))->scale(), scale);
        // The view size is part of the setup, so the game has to be launched anew for the next
        // case.
        game.stop();
    }
}

TEST_F(UtilTest, AUserIdCannotChangeThePictureAddress) {
    game.boot();
    serviceSettings().pictureHost = "pictures.test";
    // The slash and the question mark are escaped, so the id stays one part of the path and cannot
    // add a folder or a query of its own.
    EXPECT_EQ(Util::getUrlFBIcon("../a?b"),
              "https://pictures.test/..%2Fa%3Fb/picture?type=large&width=200&height=200");
}

using AsyncTaskTest = GameTest;

TEST_F(AsyncTaskTest, ATaskRunsOnceAndReportsInOrderOnTheGameThread) {
    game.launch();
    std::string story;
    const auto tell = [&, gameThread = std::this_thread::get_id()](const char* word) {
        EXPECT_EQ(std::this_thread::get_id(), gameThread);
        story += word;
    };
    // The work holds a plain pointer to this node, so the reference here must outlive the task.
    const Ref<Node> item = make<Node>();
    const auto work = [node = item.get()](AsyncTask* task, void* input) {
        task->publishProgress(node);
        task->publishProgress(nullptr);
        return input;
    };
    char result[] = "done";
    // Held weakly so that the test does not keep the task alive. The wait below ends when the task
    // has been released.
    const Weak<AsyncTask> task = AsyncTask::create([&] { tell("before "); }, work,
                                                   [&](RefCounted* step) { tell(step ? "item " : "none "); },
                                                   [&](void* given) { tell(static_cast<char*>(given)); });
    task->execute(result);
    task->execute(result);
    game.waitForThreads([&] { return !task; });
    // The second execute adds nothing, a null progress step is still reported, and the input comes
    // back as the result.
    EXPECT_EQ(story, "before item none done");
}

TEST_F(AsyncTaskTest, ATaskStillAtWorkWhenTheGameStopsIsNeverHeardFrom) {
    game.launch();
    const auto work = [](AsyncTask*, void* input) {
        // Long enough for the work to be still asleep when the game is stopped.
        msleep(5000);
        return input;
    };
    AsyncTask::create({}, work, [](void*) { FAIL(); })->execute(nullptr);
    game.restart();
}

}  // namespace
