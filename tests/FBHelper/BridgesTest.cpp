/*
 * Plays the Java side of the game's bridges: it calls the callbacks and helpers as the platform
 * would, and checks what reaches a receiver, the model and the store. Texts arrive joined by
 * separators or as JSON and must be taken apart without letting odd parts through. Callbacks may
 * come from another thread and take effect when the game steps, so tests step before they look.
 * Restarts, and values written to the store by hand, tie the tests to the exact stored form.
 */
#include <thread>

#include "FBHelper/AdvHelper.h"
#include "FBHelper/DownloadAppUtil.h"
#include "FBHelper/FBHelper.h"
#include "FBHelper/GameHelper.h"
#include "FBHelper/JavaCallbacks.h"
#include "FBHelper/JavaCalls.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "desktop/ThreadedJava.h"
#include "support/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

// One receiver for four kinds of answer, all noted in heard. Logins and video events are added to
// it, while invitations and scores replace its content, so an empty list afterwards means that an
// empty answer came.
struct Receiver final : FBDelegate, FBInviteFriendDelegate, FBgetScoreDelegate, AdsGiftDelegate {
    using Text = const std::string&;

    void onLoginFb(int, Text id, Text, Text name, Text) override { heard.push_back(id + '/' + name); }
    void onInviteFriends(const std::vector<std::string>& ids) override { heard = ids; }
    void onGetScores(const std::vector<ScoreModel>& scores) override {
        heard.clear();
        for (const ScoreModel& entry : scores)
            heard.push_back(entry.id + entry.name + std::to_string(entry.score));
    }
    void onShowGift(AdEvent type, int) override { heard.push_back(std::to_string(static_cast<int>(type))); }

    std::vector<std::string> heard;
};

class BridgesTest : public GameTest {
protected:
    static FBHelper& social() { return *FBHelper::getInstance(); }
    static GameManager& manager() { return *GameManager::Instance(); }
};

TEST_F(BridgesTest, OnlyFriendsNeverInvitedBeforeAreNew) {
    // Written before the launch, as if invited in an earlier run.
    game.store().setString(keys::kInvitedFriends, "12345");
    game.launch();
    Receiver popup;
    social().gameInvite(&popup);
    // The empty part is dropped and 12345 is known already, which leaves 234 and b2. Both are
    // remembered, so b2 is not new in the next call.
    social().onGameInvite("234||12345|b2");
    EXPECT_THAT(popup.heard, ElementsAre("234", "b2"));
    social().onGameInvite("b2|c3");
    EXPECT_THAT(popup.heard, ElementsAre("c3"));
    // Nothing but a separator still produces an answer, with an empty list.
    social().onGameInvite("|");
    EXPECT_THAT(popup.heard, IsEmpty());

    social().removeInviteDelegate(&popup);
    // With no receiver waiting, d4 is not recorded as invited. The ids are stored with commas
    // although they arrive with bars.
    social().onGameInvite("d4");
    EXPECT_EQ(game.store().getString(keys::kInvitedFriends), "12345,234,b2,c3");
}

TEST_F(BridgesTest, ALoginIsAnsweredOnceAndOnlyWhileItsReceiverIsThere) {
    game.launch();
    Receiver menu;
    social().login(&menu);
    game.step();
    // The first answer used up the request, so this one finds nobody.
    social().onLogin(kStatusOk, "unasked", "", "", "");
    social().login(&menu);
    // Withdrawn between the request and its answer, which must then be dropped; heard keeps the
    // one login.
    social().removeLoginDelegate(&menu);
    game.step();
    EXPECT_THAT(menu.heard, ElementsAre("local/Player"));
}

TEST_F(BridgesTest, ScoresArriveAsAListAndOnlyTheBestIsKept) {
    game.launch();
    const std::string json = R"({"data": [{"score": 5, "user": {"id": "a", "name": "Ann"}},
                                          {"score": 3, "user": {"id": "b", "name": null}}]})";
    Receiver board;
    social().getScores(&board);
    // A bad status, broken JSON and an entry that isn't an object.
    const std::pair<int, std::string> failures[] = {
        {0, json}, {kStatusOk, "{"}, {kStatusOk, R"({"data": [1]})"}};
    for (const auto& [status, text] : failures) {
        // A good answer fills the list before every failure, so finding it empty proves that the
        // failure was passed on. The receiver stays registered from one answer to the next.
        social().onGetScores(kStatusOk, json);
        EXPECT_THAT(board.heard, ElementsAre("aAnn5", "b3"));
        social().onGetScores(status, text);
        EXPECT_THAT(board.heard, IsEmpty());
    }

    social().onSubmitScore(7);
    // The lower score must not replace the 7.
    social().onSubmitScore(5);
    EXPECT_EQ(game.store().getInt(keys::kBestScoreSent), 7);
}

TEST_F(BridgesTest, RemoteConfigurationWaitsForTheGameThreadAndOutlastsTheRun) {
    game.launch();
    std::thread([] {
        callbacks::onConfigAds("more", "1,0", "short", {9, 3000, 0, 4000, (1LL << 32) + 1, 6, 0}, "", 0);
        // join makes sure that both callbacks have been made before the check, so the version is
        // still 0 because the work waits for a step, not because the thread is late.
        callbacks::onConfigPlay({250, 400, 45, 110, 120, 130});
    }).join();
    EXPECT_EQ(AdvHelper::getVersionApp(), 0);
    game.step();
    EXPECT_EQ(manager().tuning.hpDivisor, 2.5F);

    game.restart();
    // The first two numbers change places: 400 is kept as it is and 250 becomes 2.5. The third is
    // in tenths, 45 to 4.5, and the rest are in hundredths, 110 to 1.1.
    EXPECT_THAT(manager().tuning, FieldsAre(400, 2.5F, 4.5F, 1.1F, 1.2F, 1.3F));
    // (1 << 32) + 1 doesn't fit into an int; its low 32 bits leave 1.
    EXPECT_EQ(AdvHelper::getVersionApp(), 1);
    EXPECT_EQ(AdvHelper::getLinkMoreGame(), "more");
    EXPECT_EQ(FIRHelper::getInstance()->onlineSwitch, 0);
    EXPECT_EQ(game.store().getString(keys::kOpponentsUrl), "short");
    EXPECT_EQ(game.store().getString(keys::kFullAdOrder), "1,0");
    EXPECT_EQ(game.store().getInt(keys::kFullAdInterval), 4000);
    AdvHelper::showGift(nullptr);
    EXPECT_THAT(game.java().callsTo(calls::ads::kShowGift), ElementsAre(ElementsAre(JavaValue(1))));
    // The pause between videos arrives as 3000 milliseconds and is counted in seconds.
    EXPECT_EQ(AdvHelper::showGift(nullptr), 3);
}

TEST_F(BridgesTest, ADivisorOfZeroOrLessLeavesTheOneInForce) {
    game.launch();
    callbacks::onConfigPlay({250, 400, 30, 100, 100, 100});
    // Fields are judged one by one: 0 and -5 are passed over, so 2.5 and 400 stay, while the 50
    // beside them is accepted and becomes 5.
    callbacks::onConfigPlay({0, -5, 50, 100, 100, 100});
    game.step();
    game.restart();
    EXPECT_THAT(manager().tuning, FieldsAre(400, 2.5F, 5, 1, 1, 1));
}

TEST_F(BridgesTest, AGiftCodeGrantsNothingForAFieldOutOfRange) {
    game.launch();
    // The leading 1 switches the code on and the 50 is gold. The code is found as "odd", so its
    // case is dropped when it is added.
    callbacks::addGiftCode("Odd", {1, 50, 0, 5, 3, -1, 4, 7});
    callbacks::addGiftCode("off", {0, 50, 0, 0, 0, 0, 0, 0});
    game.step();
    EXPECT_EQ(manager().findGiftCode("off"), nullptr);
    const GiftCodeM* code = manager().findGiftCode("odd");
    ASSERT_NE(code, nullptr);

    // Compares the whole store, so any grant besides the 50 gold and the note of redemption would
    // be noticed.
    Store::Values expected = game.store().values();
    expected[keys::kGold] = std::int64_t{manager().getGold() + 50};
    expected[keys::kRedeemedCodes] = "odd;";
    manager().rcvGiftCode(*code);
    EXPECT_EQ(game.store().values(), expected);
}

TEST_F(BridgesTest, TheDesktopOpensOnlyWebLinks) {
    game.launch();
    // Web schemes pass in either case and the link is handed on as written. A file, an option and
    // an empty text are dropped.
    for (const char* link : {"https://a.invalid/x", "file:///etc/passwd", "--help", "", "HTTP://b.invalid"}) {
        GameHelper::openWeb(link);
    }
    game.step();
    EXPECT_THAT(game.java().openedLinks(), ElementsAre("https://a.invalid/x", "HTTP://b.invalid"));
}

TEST_F(BridgesTest, TheDesktopAnswersFromItsOwnThread) {
    desktop::ThreadedJava threaded({.giftCodes = {{.code = "tide"}}});
    for (const JavaMethod& method : {calls::ads::kShowGift, calls::remote::kGetGiftCode}) {
        // method is copied, since the loop variable ends with each turn; threaded is used by
        // reference and has to live as long as the scripts are called.
        game.java().script(method,
                           [&, method](JavaArguments arguments) { return threaded.call(method, arguments); });
    }
    game.launch();
    Receiver popup;
    AdvHelper::showGift(&popup);
    // The answers come at a time set by the other thread, so the test waits for all three events
    // instead of a fixed number of steps.
    game.waitForThreads([&] { return popup.heard.size() == 3; });
    EXPECT_THAT(popup.heard, ElementsAre("1", "4", "6"));
    EXPECT_NE(manager().findGiftCode("tide"), nullptr);
}

TEST_F(BridgesTest, PromotedAppsKeepTheirStoredForm) {
    game.boot();
    DownloadAppUtil::addTolistAppStep1("rooks", 0);
    DownloadAppUtil::addTolistAppStep1("rook", 0);
    // Adding a scheme again replaces its step and keeps a single entry. "rooks" comes first in the
    // list, so a search by prefix would have changed the wrong one.
    DownloadAppUtil::addTolistAppStep1("rook", 2);
    EXPECT_EQ(game.store().getString(keys::kPromotedApps1), "rooks,0;rook,2;");
    EXPECT_EQ(DownloadAppUtil::checkAppStep1("rooks"), 0);
    // The answer is not the stored step: 2 is reported as 1, and an unknown scheme as -1.
    EXPECT_EQ(DownloadAppUtil::checkAppStep1("rook"), 1);
    DownloadAppUtil::removeAppStep1("rooks");
    EXPECT_EQ(DownloadAppUtil::checkAppStep1("rooks"), -1);
    EXPECT_EQ(game.store().getString(keys::kPromotedApps1), "rook,2;");

    for (const char* scheme : {"gull", "tern", "gull"}) DownloadAppUtil::addTolistAppDownload(scheme);
    // This list joins its entries with semicolons, without one at the end, and a repeated scheme
    // is not added again.
    EXPECT_EQ(game.store().getString(keys::kPromotedApps2), "gull;tern");
}

TEST_F(BridgesTest, PromotedAppsAreFoundByTheirWholeScheme) {
    game.boot();
    game.store().setString(keys::kPromotedApps1, "abc,1;ab,0;");
    // "bc" is the tail of "abc", and "b" is the tail of "ab". A plain text search would find both.
    EXPECT_EQ(DownloadAppUtil::checkAppStep1("bc"), -1);
    EXPECT_EQ(DownloadAppUtil::checkAppStep1("b"), -1);
    EXPECT_EQ(DownloadAppUtil::checkAppStep1("ab"), 0);
    // Must leave "abc" whole, and the next line must add "c" although an entry already ends in
    // that letter.
    DownloadAppUtil::removeAppStep1("bc");
    DownloadAppUtil::addTolistAppStep1("c", 2);
    DownloadAppUtil::removeAppStep1("ab");
    EXPECT_EQ(game.store().getString(keys::kPromotedApps1), "abc,1;c,2;");
    // A scheme that holds a separator would split into entries of its own.
    DownloadAppUtil::addTolistAppStep1("d;abc", 0);
    EXPECT_EQ(game.store().getString(keys::kPromotedApps1), "abc,1;c,2;");

    // The second list follows the same rule: "gull" and "sea" lie inside "seagull" but aren't
    // entries, so "gull" can still be added.
    DownloadAppUtil::addTolistAppDownload("seagull");
    EXPECT_FALSE(DownloadAppUtil::checkAppDownload("gull"));
    EXPECT_FALSE(DownloadAppUtil::checkAppDownload("sea"));
    DownloadAppUtil::addTolistAppDownload("gull");
    EXPECT_TRUE(DownloadAppUtil::checkAppDownload("gull"));
    DownloadAppUtil::addTolistAppDownload("tern;sea");
    EXPECT_EQ(game.store().getString(keys::kPromotedApps2), "seagull;gull");
}

}  // namespace
