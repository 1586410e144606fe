/*
 * Checks which list of recorded opponents the game uses after launch, the downloaded one or the
 * one in its assets, telling them apart by length.
 */
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "support/GameTest.h"
#include "support/SampleConfig.h"
#include "tools/localservice/LocalService.h"

using Downloads = GameTest;

TEST_F(Downloads, RecordedOpponentsComeFromTheirAddressOrElseFromTheAssets) {
    LocalService service;
    service.serve("/good", sample::kOpponents);
    service.serve("/broken", "<html>");
    service.serve("/gone", sample::kOpponents, 404);
    const auto count = [] { return GameManager::Instance()->recordedOpponents().size(); };

    game.store().setString(keys::kOpponentsUrl, "http://a/");
    game.launch();
    const std::size_t builtIn = count();
    // The served sample holds 2 opponents, so the built-in list must be longer for the count to
    // show the source.
    ASSERT_GT(builtIn, 2U);

    const std::pair<const char*, std::size_t> cases[] = {
        {"/good", 2}, {"/broken", builtIn}, {"/gone", builtIn}};
    for (const auto& [path, expected] : cases) {
        // The address has to be stored before the relaunch that uses it. The list stays empty
        // until the download is decided, hence the wait.
        game.store().setString(keys::kOpponentsUrl, service.url(path));
        game.stop();
        game.launch();
        game.waitForThreads([&] { return count() > 0; });
        EXPECT_EQ(count(), expected) << path;
    }
}
