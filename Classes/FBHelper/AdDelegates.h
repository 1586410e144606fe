#pragma once

/// What the Java layer reports about an ad. A negative value means that it had none to show.
enum class AdEvent { Opened = 1, Rewarded = 4, Closed = 6, TryAnother = 7 };

constexpr bool isUnavailable(AdEvent event) {
    return static_cast<int>(event) < 0;
}

/// Hears how a rewarded video goes: typically opened, rewarded, closed. It withdraws itself when it is
/// destroyed; one that leaves the player's sight earlier calls `AdvHelper::removeGiftDelegate`.
class AdsGiftDelegate {
public:
    virtual void onShowGift(AdEvent /*type*/, int /*value*/) {}

protected:
    ~AdsGiftDelegate();
};

class AdsFullDelegate {
public:
    virtual void onShowFull(AdEvent type, int value) = 0;

protected:
    ~AdsFullDelegate();
};

class AdsBannerDelegate {
public:
    virtual void onShowBanner(int type, int value) = 0;

protected:
    ~AdsBannerDelegate();
};
