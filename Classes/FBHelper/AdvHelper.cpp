#include "FBHelper/AdvHelper.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Base/Sound.h"
#include "FBHelper/AdRotation.h"
#include "FBHelper/FBHelper.h"
#include "FBHelper/FIRHelper.h"
#include "FBHelper/JavaCalls.h"
#include "FBHelper/ServiceSettings.h"
#include "Model/StoreKeys.h"
#include "Model/StoredDate.h"
#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/io/Store.h"

using namespace engine;
namespace ads = calls::ads;

namespace {

constexpr int kDefaultSpacingMs = 15000;
constexpr int kDefaultVideosPerDay = 20;
constexpr int kFullRequestsSkipped = 3;
/// The network that is always kept loaded, to fall back on.
constexpr int kReserveNetwork = 0;

/// One kind of ad that covers the game.
struct AdKind {
    JavaMethod isReady;
    JavaMethod load;
    bool loadsReserve = false;
    AdRotation networks;
    int spacingMs = kDefaultSpacingMs;
    std::int64_t lastShownMs = 0;

    std::int64_t msToWait() const { return lastShownMs + spacingMs - clock::nowMs(); }

    void preload() const {
        if (networks.empty()) return;
        java().call(load, {networks.current()});
        if (loadsReserve && networks.current() != kReserveNetwork) java().call(load, {kReserveNetwork});
    }

    /// Goes round once for a network with an ad, and starts the spacing anew when there is one.
    std::optional<int> takeReadyNetwork(int excludedA, int excludedB) {
        for (std::size_t tried = 0; tried < networks.size(); ++tried) {
            const int network = networks.take();
            preload();
            if (network != excludedA && network != excludedB && java().call<bool>(isReady, {network})) {
                lastShownMs = clock::nowMs();
                return network;
            }
        }
        return std::nullopt;
    }
};

struct AdState {
    AdKind full{.isReady = ads::kHasFull, .load = ads::kLoadFullIfNeed};
    AdKind video{.isReady = ads::kHasGift, .load = ads::kLoadGiftIfNeed, .loadsReserve = true};
    AdRotation nativeNetworks;
    int videosPerDay = kDefaultVideosPerDay;
    int videosLeft = 0;
    int fullRequests = 0;
    bool enabled = true;
    bool showing = false;
    bool dailyGiftDue = false;
    AdsGiftDelegate* giftReceiver = nullptr;
    AdsFullDelegate* fullReceiver = nullptr;
    AdsBannerDelegate* bannerReceiver = nullptr;
};

AdState& state() {
    return perRun<AdState>();
}

bool isBeforeToday(const char* dateKey) {
    return StoredDate::fromDayFirst(store().getString(dateKey)) < StoredDate::today();
}

bool fullAdAllowed() {
    return state().enabled && state().full.msToWait() <= 0;
}

bool hasFallback(AdRotation& networks) {
    if (networks.empty()) networks.assign("1,0");
    return networks.size() >= 2;
}

void followWithMusic(AdEvent event) {
    if (event == AdEvent::Opened) {
        state().showing = true;
        setAdShowing(true);
    } else if (event == AdEvent::Closed) {
        state().showing = false;
        setAdShowing(false);
    }
}

}  // namespace

AdsGiftDelegate::~AdsGiftDelegate() {
    AdvHelper::removeGiftDelegate(this);
}

AdsFullDelegate::~AdsFullDelegate() {
    if (state().fullReceiver == this) state().fullReceiver = nullptr;
}

AdsBannerDelegate::~AdsBannerDelegate() {
    if (state().bannerReceiver == this) state().bannerReceiver = nullptr;
}

void AdvHelper::init() {
    const auto& texts = serviceSettings().adTexts;
    java().invoke(ads::kInit, std::vector<JavaValue>(texts.begin(), texts.end()));

    AdKind& full = state().full;
    AdKind& video = state().video;
    video.spacingMs = store().getInt(keys::kVideoInterval, kDefaultSpacingMs);
    full.spacingMs = store().getInt(keys::kFullAdInterval, kDefaultSpacingMs);
    full.networks.clear();
    video.networks.clear();
    state().nativeNetworks.clear();
    setStepShowFull(store().getString(keys::kFullAdOrder, "2,0,1,3"), false);
    setStepShowGift(store().getString(keys::kVideoOrder, "2,1,0"), false);
    setStepShowNative(store().getString(keys::kNativeAdOrder, "0,1"), false);

    FIRHelper::getInstance()->getConfigAds();
    full.preload();
    video.preload();
    checkShowGift();
    checkDailyGifr();
}

void AdvHelper::checkShowGift() {
    state().videosLeft = store().getInt(keys::kVideosLeft, state().videosPerDay);
    if (!isBeforeToday(keys::kVideosDate)) return;
    state().videosLeft = state().videosPerDay;
    store().setInt(keys::kVideosLeft, state().videosLeft);
    store().setString(keys::kVideosDate, StoredDate::today().dayFirst());
}

int AdvHelper::showGift(AdsGiftDelegate* receiver) {
    return showGiftWithOutof(receiver, kNoNetwork, kNoNetwork);
}

int AdvHelper::showGiftWithOutof(AdsGiftDelegate* receiver, int excludedA, int excludedB) {
    if (state().videosLeft < 0) return kNoMoreVideos;
    if (const std::int64_t waitMs = state().video.msToWait(); waitMs > 0) {
        return std::max(static_cast<int>(waitMs / 1000), 1);
    }
    state().giftReceiver = receiver;
    const std::optional<int> network = state().video.takeReadyNetwork(excludedA, excludedB);
    if (!network) return kNoVideoReady;
    java().call(ads::kShowGift, {*network});
    return kVideoStarted;
}

void AdvHelper::removeGiftDelegate(const AdsGiftDelegate* receiver) {
    if (state().giftReceiver == receiver) state().giftReceiver = nullptr;
}

void AdvHelper::minusCountShowGift() {
    store().setInt(keys::kVideosLeft, --state().videosLeft);
}

bool AdvHelper::showFull(AdsFullDelegate* delegate, bool counted, bool) {
    if (!fullAdAllowed()) return false;
    if (counted && ++state().fullRequests <= kFullRequestsSkipped) return false;
    return showFullWithOutof(delegate, kNoNetwork, kNoNetwork);
}

bool AdvHelper::showFullWithOutof(AdsFullDelegate* delegate, int excludedA, int excludedB) {
    if (!fullAdAllowed()) return false;
    state().fullReceiver = delegate;
    const std::optional<int> network = state().full.takeReadyNetwork(excludedA, excludedB);
    if (!network) return false;
    state().fullRequests = 0;
    java().call(ads::kShowAdFull, {*network, false});
    return true;
}

void AdvHelper::showBanner(int place, AdsBannerDelegate* delegate) {
    if (!state().enabled) return;
    setBannerDelegate(delegate);
    java().call(ads::kShowBanner, {place});
}

void AdvHelper::hideBanner() {
    java().call(ads::kHideBanner);
}
void AdvHelper::setBannerDelegate(AdsBannerDelegate* delegate) {
    state().bannerReceiver = delegate;
}
bool AdvHelper::isAdsShowing() {
    return state().showing;
}

void AdvHelper::checkDailyGifr() {
    if (isBeforeToday(keys::kAdGiftDate)) state().dailyGiftDue = true;
}

bool AdvHelper::showDailyGift() {
    const bool due = std::exchange(state().dailyGiftDue, false);
    FBHelper::getInstance()->logEvent(due ? "Click_dailyGift OK" : "Click_dailyGift Fail");
    FIRHelper::getInstance()->logEventSelectContent(due ? "Daily gift ok" : "Daily gift fail",
                                                    "free_coins_daily");
    if (due) store().setString(keys::kAdGiftDate, StoredDate::today().dayFirst());
    return due;
}

void AdvHelper::setStepShowFull(const std::string& list, bool store) {
    state().full.networks.assign(list);
    if (store) engine::store().setString(keys::kFullAdOrder, list);
}

void AdvHelper::setStepShowGift(const std::string& list, bool store) {
    state().video.networks.assign(list);
    if (store) engine::store().setString(keys::kVideoOrder, list);
}

void AdvHelper::setInfoSHowGift(int videosPerDay, int spacingMs) {
    state().videosPerDay = videosPerDay;
    state().videosLeft = std::min(state().videosLeft, videosPerDay);
    state().video.spacingMs = spacingMs;
    store().setInt(keys::kVideoQuota, videosPerDay);
    store().setInt(keys::kVideoInterval, spacingMs);
}

void AdvHelper::setInfoSHowFull(int spacingMs) {
    state().full.spacingMs = spacingMs;
    store().setInt(keys::kFullAdInterval, spacingMs);
}

void AdvHelper::setVersionApp(int version) {
    store().setInt(keys::kAppVersion, version);
}
int AdvHelper::getVersionApp() {
    return store().getInt(keys::kAppVersion);
}
void AdvHelper::setLinkMoreGame(const std::string& link) {
    store().setString(keys::kMoreGamesLink, link);
}
std::string AdvHelper::getLinkMoreGame() {
    return store().getString(keys::kMoreGamesLink);
}
void AdvHelper::enableAds(bool on) {
    state().enabled = on;
}

void AdvHelper::onShowFull(AdEvent type, int value) {
    if (type == AdEvent::TryAnother && isNextFull()) {
        java().call(ads::kShowAdFull, {kReserveNetwork, true});
        return;
    }
    followWithMusic(type);
    if (state().fullReceiver) state().fullReceiver->onShowFull(type, value);
}

void AdvHelper::onShowGift(AdEvent type, int value) {
    followWithMusic(type);
    if (state().giftReceiver) state().giftReceiver->onShowGift(type, value);
}

void AdvHelper::onShowBanner(int type, int value) {
    if (state().bannerReceiver) state().bannerReceiver->onShowBanner(type, value);
}

bool AdvHelper::isNextFull() {
    return hasFallback(state().full.networks);
}
bool AdvHelper::isNextGift() {
    return hasFallback(state().video.networks);
}
bool AdvHelper::isNextNative() {
    return hasFallback(state().nativeNetworks);
}
bool AdvHelper::isGiftForShow() {
    return java().call<bool>(ads::kIsGiftForShow);
}
bool AdvHelper::isSHowbanner() {
    return java().call<bool>(ads::kIsShowBanner);
}
int AdvHelper::getHeightBanner() {
    return java().call<int>(ads::kGetHeightBanner);
}

void AdvHelper::_ShowNative(int place) {
    AdRotation& networks = state().nativeNetworks;
    if (!networks.empty()) java().call(ads::kShowNative, {networks.take(), place});
}

void AdvHelper::hideNative() {
    java().call(ads::kHideNative);
}
void AdvHelper::loadNativeIfNeed(int network) {
    java().call(ads::kLoadNativeIfNeed, {network});
}
