/*
 * Decides whether an ad may show, finds a network that has one, and relays the Java layer's events
 * to the delegate that asked last. init reads the stored settings and network lists and preloads
 * the first ads. A full-screen or video request then passes its time and count checks and goes to
 * takeReadyNetwork; the time is stamped only when a network has an ad. All of it shares one
 * AdState, whose delegate pointers are not owned and are cleared by the delegates' destructors.
 */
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
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "Model/StoredDate.h"
#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/io/Store.h"

using namespace engine;
namespace ads = calls::ads;

namespace {

ServiceRecords& records() {
    return GameManager::Instance()->serviceRecords();
}

constexpr int kDefaultSpacingMs = 15000;
constexpr int kDefaultVideosPerDay = 20;
/// The network that is always kept loaded, to fall back on.
constexpr int kReserveNetwork = 0;

/// One kind of ad that covers the game: the networks it goes round and how it asks them.
struct AdKind {
    JavaMethod isReady;
    JavaMethod load;
    bool loadsReserve = false;
    AdRotation networks;

    void preload() const {
        if (networks.empty()) return;
        java().call(load, {networks.current()});
        // The reserve gets a second call only when the current network is another one.
        if (loadsReserve && networks.current() != kReserveNetwork) java().call(load, {kReserveNetwork});
    }

    /// Goes round once for a network with an ad.
    std::optional<int> takeReadyNetwork(int excludedA, int excludedB) {
        // Bounded by the list size, so each entry gets one turn and an empty list never reaches
        // take(). Excluded networks use up their turn too.
        for (std::size_t tried = 0; tried < networks.size(); ++tried) {
            const int network = networks.take();
            // take() has already moved on, so this loads the network after the one about to be
            // asked. With 2,1,0 at the start, it takes 2, loads 1 and the reserve 0, then asks 2.
            preload();
            if (network != excludedA && network != excludedB && java().call<bool>(isReady, {network}))
                return network;
        }
        return std::nullopt;
    }
};

/// How long is still to wait after an ad shown at `shownMs`.
std::int64_t msToWait(std::int64_t shownMs, int spacingMs) {
    // Zero or less means that the wait is over. An ad shown at 100000 with a spacing of 15000
    // leaves 7000 to wait at 108000.
    return shownMs + spacingMs - clock::nowMs();
}

/// What the ads keep for the run.
struct AdState {
    /// Counted full-screen requests refused before one may show.
    static constexpr int _numOverShowFull = 3;

    AdKind full{.isReady = ads::kHasFull, .load = ads::kLoadFullIfNeed};
    AdKind video{.isReady = ads::kHasGift, .load = ads::kLoadGiftIfNeed, .loadsReserve = true};
    AdRotation nativeNetworks;
    /// Least times between two full-screen ads and between two videos.
    int _deltashowAdsFull = kDefaultSpacingMs;
    int _deltashowAdsGift = kDefaultSpacingMs;
    /// When the last of each was shown.
    std::int64_t tClickShowAdsfull = 0;
    std::int64_t tClickShowAdsGift = 0;
    /// Videos allowed a day, and left today.
    int _totalTimesShow = kDefaultVideosPerDay;
    int _countShowAds = 0;
    /// Counted full-screen requests since one was shown.
    int fullRequests = 0;
    bool _IsShowAds = true;  // NOLINT(bugprone-reserved-identifier): the name the ads code has always had
    bool showing = false;
    bool _isShowDailyGift = false;
    // The latest receiver of each kind. A new request replaces it, and it must be cleared before
    // the object goes away.
    AdsGiftDelegate* mGiftDelegate = nullptr;
    AdsFullDelegate* mFullDelegate = nullptr;
    AdsBannerDelegate* mBannerDelegate = nullptr;
};

AdState& state() {
    return perRun<AdState>();
}

// False for today's date as well as for a later one, so what depends on it happens at most once a
// day after the date is recorded.
bool isBeforeToday(const char* dateKey) {
    return StoredDate::fromDayFirst(store().getString(dateKey)) < StoredDate::today();
}

bool fullAdAllowed() {
    return state()._IsShowAds && msToWait(state().tClickShowAdsfull, state()._deltashowAdsFull) <= 0;
}

// Asking can change the list: an empty one is filled with 1,0 and then counts as having a
// fallback. A list with a single network does not.
bool hasFallback(AdRotation& networks) {
    if (networks.empty()) networks.assign("1,0");
    return networks.size() >= 2;
}

// Only the opening and closing events change the flag and the sound; a reward in between leaves
// both as they are.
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
    // Compared first, so that destroying an old delegate does not cut off a newer one.
    if (state().mFullDelegate == this) state().mFullDelegate = nullptr;
}

AdsBannerDelegate::~AdsBannerDelegate() {
    if (state().mBannerDelegate == this) state().mBannerDelegate = nullptr;
}

void AdvHelper::init() {
    const auto& texts = serviceSettings().adTexts;
    java().invoke(ads::kInit, std::vector<JavaValue>(texts.begin(), texts.end()));

    AdKind& full = state().full;
    AdKind& video = state().video;
    state()._deltashowAdsGift = store().getInt(keys::kVideoInterval, kDefaultSpacingMs);
    state()._deltashowAdsFull = store().getInt(keys::kFullAdInterval, kDefaultSpacingMs);
    // Cleared first because assign() ignores a list without items, which would otherwise leave the
    // networks of an earlier init in place.
    full.networks.clear();
    video.networks.clear();
    state().nativeNetworks.clear();
    setStepShowFull(store().getString(keys::kFullAdOrder, "2,0,1,3"), false);
    setStepShowGift(store().getString(keys::kVideoOrder, "2,1,0"), false);
    setStepShowNative(store().getString(keys::kNativeAdOrder, "0,1"), false);

    FIRHelper::getInstance()->getConfigAds();
    // Must follow the lists above, since preload does nothing while a kind has no networks.
    full.preload();
    video.preload();
    checkShowGift();
    checkDailyGifr();
}

// Takes up the stored count of videos left, then replaces it with the full allowance if the stored
// day has passed. The new day is recorded at once, so a restart on the same day does not refill
// it.
void AdvHelper::checkShowGift() {
    state()._countShowAds = store().getInt(keys::kVideosLeft, state()._totalTimesShow);
    if (!isBeforeToday(keys::kVideosDate)) return;
    state()._countShowAds = state()._totalTimesShow;
    records().startVideoDay(state()._countShowAds);
}

int AdvHelper::showGift(AdsGiftDelegate* receiver) {
    return showGiftWithOutof(receiver, kNoNetwork, kNoNetwork);
}

int AdvHelper::showGiftWithOutof(AdsGiftDelegate* receiver, int excludedA, int excludedB) {
    if (state()._countShowAds < 0) return kNoMoreVideos;
    if (const std::int64_t waitMs = msToWait(state().tClickShowAdsGift, state()._deltashowAdsGift);
        waitMs > 0) {
        // Whole seconds, rounded down: 7900 ms gives 7. The last 400 ms would give 0, which means
        // kVideoStarted, so the result is raised to 1.
        return std::max(static_cast<int>(waitMs / 1000), 1);
    }
    // Set after the refusals above, so a request made too soon leaves the earlier receiver in
    // place, but before the search, so it holds even when no video is ready.
    state().mGiftDelegate = receiver;
    const std::optional<int> network = state().video.takeReadyNetwork(excludedA, excludedB);
    if (!network) return kNoVideoReady;
    state().tClickShowAdsGift = clock::nowMs();
    java().call(ads::kShowGift, {*network});
    return kVideoStarted;
}

void AdvHelper::removeGiftDelegate(const AdsGiftDelegate* receiver) {
    // A receiver that has already been replaced withdraws without effect, so calling this twice
    // does no harm.
    if (state().mGiftDelegate == receiver) state().mGiftDelegate = nullptr;
}

void AdvHelper::minusCountShowGift() {
    // Showing a video does not lower the count; this call does, and records the lowered value.
    records().setVideosLeft(--state()._countShowAds);
}

bool AdvHelper::showFull(AdsFullDelegate* delegate, bool counted, bool) {
    if (!fullAdAllowed()) return false;
    // Requests 1 to 3 are refused and the fourth goes on. One that came too soon was turned away
    // above and is not counted. If the fourth finds no network, the counter stays up and the next
    // request goes on as well.
    if (counted && ++state().fullRequests <= AdState::_numOverShowFull) return false;
    return showFullWithOutof(delegate, kNoNetwork, kNoNetwork);
}

bool AdvHelper::showFullWithOutof(AdsFullDelegate* delegate, int excludedA, int excludedB) {
    // Tested again because this can be called without going through showFull.
    if (!fullAdAllowed()) return false;
    state().mFullDelegate = delegate;
    const std::optional<int> network = state().full.takeReadyNetwork(excludedA, excludedB);
    if (!network) return false;
    state().tClickShowAdsfull = clock::nowMs();
    state().fullRequests = 0;
    java().call(ads::kShowAdFull, {*network, false});
    return true;
}

void AdvHelper::showBanner(int place, AdsBannerDelegate* delegate) {
    // With ads switched off, the earlier banner delegate also stays as it was.
    if (!state()._IsShowAds) return;
    setBannerDelegate(delegate);
    java().call(ads::kShowBanner, {place});
}

void AdvHelper::hideBanner() {
    java().call(ads::kHideBanner);
}
void AdvHelper::setBannerDelegate(AdsBannerDelegate* delegate) {
    state().mBannerDelegate = delegate;
}
bool AdvHelper::isAdsShowing() {
    return state().showing;
}

void AdvHelper::checkDailyGifr() {
    if (isBeforeToday(keys::kAdGiftDate)) state()._isShowDailyGift = true;
}

bool AdvHelper::showDailyGift() {
    // Reading the flag also clears it, so a second call gets false until checkDailyGifr sets it
    // again.
    const bool due = std::exchange(state()._isShowDailyGift, false);
    FBHelper::getInstance()->logEvent(due ? "Click_dailyGift OK" : "Click_dailyGift Fail");
    FIRHelper::getInstance()->logEventSelectContent(due ? "Daily gift ok" : "Daily gift fail",
                                                    "free_coins_daily");
    if (due) records().markAdGiftTaken();
    return due;
}

void AdvHelper::setStepShowFull(const std::string& list, bool store) {
    state().full.networks.assign(list);
    // init passes false, as its list has just come from the store.
    if (store) records().setFullAdOrder(list);
}

void AdvHelper::setStepShowGift(const std::string& list, bool store) {
    state().video.networks.assign(list);
    if (store) records().setVideoOrder(list);
}

void AdvHelper::setInfoSHowGift(int videosPerDay, int spacingMs) {
    state()._totalTimesShow = videosPerDay;
    // A lower allowance takes effect at once, while a higher one does not add to today's: with 12
    // left, 5 gives 5 but 30 leaves 12.
    state()._countShowAds = std::min(state()._countShowAds, videosPerDay);
    state()._deltashowAdsGift = spacingMs;
    records().setVideoPacing(videosPerDay, spacingMs);
}

void AdvHelper::setInfoSHowFull(int spacingMs) {
    state()._deltashowAdsFull = spacingMs;
    records().setFullAdSpacing(spacingMs);
}

void AdvHelper::setVersionApp(int version) {
    records().setAppVersion(version);
}
int AdvHelper::getVersionApp() {
    return store().getInt(keys::kAppVersion);
}
void AdvHelper::setLinkMoreGame(const std::string& link) {
    records().setMoreGamesLink(link);
}
std::string AdvHelper::getLinkMoreGame() {
    return store().getString(keys::kMoreGamesLink);
}
void AdvHelper::enableAds(bool on) {
    state()._IsShowAds = on;
}

void AdvHelper::onShowFull(AdEvent type, int value) {
    // With a fallback in the list, the reserve network is asked and the delegate is not told of
    // this event. Otherwise the event goes on to the delegate like the others.
    if (type == AdEvent::TryAnother && isNextFull()) {
        java().call(ads::kShowAdFull, {kReserveNetwork, true});
        return;
    }
    followWithMusic(type);
    if (state().mFullDelegate) state().mFullDelegate->onShowFull(type, value);
}

void AdvHelper::onShowGift(AdEvent type, int value) {
    // The sound state is settled before the delegate reacts, and also when no delegate is left to
    // hear the event.
    followWithMusic(type);
    if (state().mGiftDelegate) state().mGiftDelegate->onShowGift(type, value);
}

void AdvHelper::onShowBanner(int type, int value) {
    if (state().mBannerDelegate) state().mBannerDelegate->onShowBanner(type, value);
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
    // take() must not be called on an empty list, so without networks nothing is shown.
    if (!networks.empty()) java().call(ads::kShowNative, {networks.take(), place});
}

void AdvHelper::hideNative() {
    java().call(ads::kHideNative);
}
void AdvHelper::loadNativeIfNeed(int network) {
    java().call(ads::kLoadNativeIfNeed, {network});
}
