/*
 * Exercises the choice, spacing and counting of ads against a scripted Java side, with a clock and
 * a date that the tests move by hand. Requests go out through AdvHelper, and the answers come back
 * as events that reach the viewer when the game steps. The order of steps therefore matters: an
 * event can already be on its way while its viewer is withdrawn or destroyed. The lists of
 * networks and the daily counts outlive a single request, so several tests check a sequence of
 * calls and not just one result.
 */
#include "Base/Sound.h"
#include "FBHelper/JavaCallbacks.h"
#include "FBHelper/JavaCalls.h"
#include "FBHelper/RewardedVideo.h"
#include "Model/StoreKeys.h"
#include "ParserData/Res.h"
#include "support/GameTest.h"

using namespace engine;
using namespace testing;
namespace ads = calls::ads;

namespace {

// Notes the events in their order of arrival.
struct Viewer final : AdsGiftDelegate {
    void onShowGift(AdEvent type, int) override { heard.push_back(type); }
    std::vector<AdEvent> heard;
};

class AdsTest : public GameTest {
protected:
    /// The first argument of each call to `method`.
    std::vector<int> networksGivenTo(const JavaMethod& method) {
        std::vector<int> networks;
        for (const auto& arguments : game.java().callsTo(method))
            networks.push_back(std::get<int>(arguments[0]));
        return networks;
    }

    void onlyNetworkHas(const JavaMethod& question, int network) {
        // The number is copied into the script, which is run long after this helper has returned.
        game.java().script(question, [=](JavaArguments asked) { return asked[0] == JavaValue(network); });
    }
};

TEST_F(AdsTest, AVideoPausesTheMusicAndRewardsItsViewer) {
    game.start();
    playSoundBg(Sfx::MenuMusic);
    Viewer viewer;
    EXPECT_TRUE(offerRewardedVideo(&viewer));
    game.step(2);
    EXPECT_TRUE(AdvHelper::isAdsShowing());
    EXPECT_FALSE(isPlayingBG());

    game.run(1);
    EXPECT_THAT(viewer.heard, ElementsAre(AdEvent::Opened, AdEvent::Rewarded, AdEvent::Closed));
    EXPECT_FALSE(AdvHelper::isAdsShowing());
    EXPECT_TRUE(isPlayingBG());
}

TEST_F(AdsTest, AViewerThatHasGoneGetsNothing) {
    game.start();
    Viewer withdrawn;
    Viewer bystander;
    AdvHelper::showGift(&withdrawn);
    // Removing someone who isn't waiting must not cancel the viewer who is.
    AdvHelper::removeGiftDelegate(&bystander);
    game.step(2);
    // The reward is already on its way to the game thread.
    game.java().advance(1);
    // The reward is queued but not delivered. Removing the viewer before the next step has to stop
    // it, which leaves Opened as the one event heard.
    AdvHelper::removeGiftDelegate(&withdrawn);
    game.step();
    EXPECT_THAT(withdrawn.heard, ElementsAre(AdEvent::Opened));

    // A newcomer at the address of a destroyed viewer must not inherit its reward.
    game.moveClock(60);
    // The optional provides fixed storage: emplace destroys the first viewer and builds the second
    // at the same address, so a comparison of pointers alone would take them for the same one.
    std::optional<Viewer> slot(std::in_place);
    ASSERT_EQ(AdvHelper::showGift(&*slot), AdvHelper::kVideoStarted);
    slot.emplace();
    game.run(1);
    EXPECT_THAT(slot->heard, IsEmpty());
    // The end of the video is noted even with nobody left to hear of it.
    EXPECT_FALSE(AdvHelper::isAdsShowing());
}

TEST_F(AdsTest, VideosKeepTheirSpacing) {
    game.start();
    ASSERT_EQ(AdvHelper::showGift(nullptr), AdvHelper::kVideoStarted);
    game.moveClock(1);
    // The pause is 15 seconds, and 1 has passed.
    EXPECT_EQ(AdvHelper::showGift(nullptr), 14);
    // The clock is now 99 seconds before the last video, so 15 + 99 = 114 remain: setting it back
    // lengthens the wait.
    game.moveClock(-100);
    EXPECT_EQ(AdvHelper::showGift(nullptr), 114);
    game.moveClock(113);
    // 113 of the 114 seconds plus 0.4 leave 0.6, which is rounded up to 1, so a wait that isn't
    // over is not reported as 0.
    game.run(0.4F);
    EXPECT_EQ(AdvHelper::showGift(nullptr), 1);
    game.moveClock(1);
    EXPECT_EQ(AdvHelper::showGift(nullptr), AdvHelper::kVideoStarted);
}

TEST_F(AdsTest, EachRefusalHasItsToast) {
    game.start();
    ASSERT_TRUE(offerRewardedVideo(nullptr));
    EXPECT_FALSE(offerRewardedVideo(nullptr));
    game.moveClock(60);
    // No value stands for a Java method that can't be found. It is logged and treated like a
    // network without a video.
    game.java().script(ads::kHasGift, [](JavaArguments) { return std::nullopt; });
    EXPECT_FALSE(offerRewardedVideo(nullptr));
    EXPECT_TRUE(game.logged("Can't not find static method hasGift"));
    // Uses up the allowance, which leads to the third kind of refusal.
    AdvHelper::setInfoSHowGift(-1, 0);
    EXPECT_FALSE(offerRewardedVideo(nullptr));

    game.run(12);
    EXPECT_THAT(game.toasts(), ElementsAre(HasSubstr("15"), Res::getString(Txt::NoVideoReady),
                                           Res::getString(Txt::NoMoreVideos)));
    EXPECT_THAT(game.java().callsTo(ads::kShowGift), SizeIs(1));
}

TEST_F(AdsTest, TheVideoCountIsRenewedAtTheFirstStartOfALaterDay) {
    game.start();
    for (int i = 0; i < 21; ++i) AdvHelper::minusCountShowGift();
    // Neither the 3rd nor a date set back to the 2nd renews the count; the 4th is the first later
    // day.
    for (const int day : {3, 2}) {
        game.setDate(2025, 1, day);
        game.restart();
        EXPECT_EQ(AdvHelper::showGift(nullptr), AdvHelper::kNoMoreVideos) << day;
    }
    game.setDate(2025, 1, 4);
    game.restart();
    EXPECT_EQ(AdvHelper::showGift(nullptr), AdvHelper::kVideoStarted);
    // Day, month and year as in the C library's tm: months count from 0, so January is 00, and
    // years from 1900, so 2025 is 0125.
    EXPECT_EQ(game.store().getString(keys::kVideosDate), "04,00,0125");
}

TEST_F(AdsTest, OnlyEveryFourthCountedRequestShowsAFullScreenAd) {
    game.java().answer(ads::kHasFull, true);
    game.start();
    const auto ask = [](int times) {
        std::string shown;
        for (int i = 0; i < times; ++i) shown += AdvHelper::showFull() ? 'x' : '-';
        return shown;
    };
    // The fourth request shows an ad, and the next three fall into its pause. Had they counted,
    // the following round would begin with the ad.
    EXPECT_EQ(ask(7), "---x---");
    game.moveClock(15);
    EXPECT_EQ(ask(4), "---x") << "requests refused by the spacing do not count";
    game.moveClock(15);
    // With false the request skips the count of four, so the very first one shows an ad.
    EXPECT_TRUE(AdvHelper::showFull(nullptr, false));

    game.moveClock(15);
    // From here on banners and full screen ads are off, however often they are asked for, but
    // rewarded videos still play.
    callbacks::enableAds(2);
    game.step();
    game.java().forgetCalls();
    AdvHelper::showBanner();
    EXPECT_EQ(ask(5), "-----");
    EXPECT_THAT(game.java().callsTo(ads::kShowBanner), IsEmpty());
    EXPECT_EQ(AdvHelper::showGift(nullptr), AdvHelper::kVideoStarted);
}

TEST_F(AdsTest, NetworksAreTriedInTurnAndTheNextIsPreloaded) {
    onlyNetworkHas(ads::kHasFull, 1);
    onlyNetworkHas(ads::kHasGift, 1);
    game.launch();
    EXPECT_TRUE(AdvHelper::showFull(nullptr, false));
    // Networks 2 and 0 have nothing, so the search ends at 1. All three are told to load on the
    // way, and then 3, the next in line.
    EXPECT_THAT(networksGivenTo(ads::kHasFull), ElementsAre(2, 0, 1));
    EXPECT_THAT(networksGivenTo(ads::kLoadFullIfNeed), ElementsAre(2, 0, 1, 3));
    EXPECT_THAT(networksGivenTo(ads::kShowAdFull), ElementsAre(1));

    // Network 1 is the one with a video and is excluded here, so none is ready.
    EXPECT_EQ(AdvHelper::showGiftWithOutof(nullptr, 1, AdvHelper::kNoNetwork), AdvHelper::kNoVideoReady);
    EXPECT_THAT(networksGivenTo(ads::kLoadGiftIfNeed), ElementsAre(2, 0, 1, 0, 0, 2, 0));

    // The cursor stands past the end of the new list, and the empty text changes nothing.
    game.moveClock(15);
    game.java().forgetCalls();
    // The gap between the commas is read as network 0, which gives the order 5, 0, 6.
    AdvHelper::setStepShowFull("5,,6", false);
    AdvHelper::setStepShowFull("", false);
    EXPECT_FALSE(AdvHelper::showFull(nullptr, false));
    EXPECT_THAT(networksGivenTo(ads::kHasFull), ElementsAre(5, 0, 6));
}

TEST_F(AdsTest, AFailedFullScreenAdFallsBackOnlyWhenThereIsAnotherNetwork) {
    game.launch();
    AdvHelper::setStepShowFull("2", false);
    // The list holds one network, so there is nobody to fall back to. With "2,0" the same event
    // shows network 0.
    AdvHelper::onShowFull(AdEvent::TryAnother, 0);
    EXPECT_THAT(game.java().callsTo(ads::kShowAdFull), IsEmpty());
    AdvHelper::setStepShowFull("2,0", false);
    AdvHelper::onShowFull(AdEvent::TryAnother, 0);
    EXPECT_THAT(game.java().callsTo(ads::kShowAdFull),
                ElementsAre(ElementsAre(JavaValue(0), JavaValue(true))));
}

TEST_F(AdsTest, TheAdsOwnDailyBonusComesOnceADay) {
    game.launch();
    EXPECT_TRUE(AdvHelper::showDailyGift());
    // The restart shows that the day of the bonus is stored and not just remembered.
    game.restart();
    EXPECT_FALSE(AdvHelper::showDailyGift());
    EXPECT_TRUE(game.logged("analytics: Daily gift fail free_coins_daily"));
}

}  // namespace
