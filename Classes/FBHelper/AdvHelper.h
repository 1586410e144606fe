#pragma once

#include <string>

#include "FBHelper/AdDelegates.h"

/// Decides when an ad may show and on which network, and passes the Java layer's answers on.
/// Game thread only.
class AdvHelper {
public:
    /// Results of `showGift`. One above 0 is the seconds still to wait.
    static constexpr int kVideoStarted = 0;
    static constexpr int kNoMoreVideos = -1;
    static constexpr int kNoVideoReady = -2;

    static constexpr int kNoNetwork = -1;
    static constexpr int kScreenBanner = 1;

    static void init();

    /// Asks for a rewarded video. Unless it is too soon or today's are used up, `receiver` hears every
    /// answer from now until another asks or it withdraws. Screens and popups use `offerRewardedVideo`.
    static int showGift(AdsGiftDelegate* receiver);
    static int showGiftWithOutof(AdsGiftDelegate* receiver, int excludedA, int excludedB);
    static void removeGiftDelegate(const AdsGiftDelegate* receiver);
    static void minusCountShowGift();

    /// Whether a full-screen ad was asked for. Of the counted requests only every fourth goes ahead.
    static bool showFull(AdsFullDelegate* delegate = nullptr, bool counted = true, bool = false);
    static bool showFullWithOutof(AdsFullDelegate* delegate, int excludedA, int excludedB);

    static void showBanner(int place = kScreenBanner, AdsBannerDelegate* delegate = nullptr);
    static void hideBanner();
    static void setBannerDelegate(AdsBannerDelegate* delegate);

    /// Whether a full-screen ad or a video covers the game.
    static bool isAdsShowing();

    /// Takes the ads' own daily bonus, if it is due.
    static bool showDailyGift();

    // Remote configuration.

    static void setStepShowFull(const std::string& list, bool store);
    static void setStepShowGift(const std::string& list, bool store);
    static void setStepShowNative(const std::string& /*list*/, bool /*store*/) {}
    static void setInfoSHowGift(int videosPerDay, int spacingMs);
    static void setInfoSHowFull(int spacingMs);
    static void setVersionApp(int version);
    static int getVersionApp();
    static void setLinkMoreGame(const std::string& link);
    static std::string getLinkMoreGame();

    // Answers from the Java layer.

    static void enableAds(bool on);
    static void onShowFull(AdEvent type, int value);
    static void onShowGift(AdEvent type, int value);
    static void onShowBanner(int type, int value);
    static void onShowNative(int /*type*/, int /*value*/) {}

    // What else the Java layer offers.

    /// Whether the list has another network to fall back on.
    static bool isNextFull();
    static bool isNextGift();
    static bool isNextNative();
    static bool isGiftForShow();
    static bool isSHowbanner();
    static int getHeightBanner();
    static void showNative() {}
    static void _ShowNative(int place);  // NOLINT(bugprone-reserved-identifier): the Java method's name
    static void hideNative();
    static void loadNativeIfNeed(int network);

private:
    static void checkShowGift();
    static void checkDailyGifr();
};
