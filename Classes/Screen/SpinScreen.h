#pragma once

#include "FBHelper/AdDelegates.h"
#include "Screen/HeaderScreen.h"

struct SpinGift;

namespace engine {
class ParticleSystem;
}  // namespace engine

/// The lucky wheel: one turn a day, and more for videos. A turn is used, and its prize paid, as the wheel
/// stops.
class SpinScreen : public BannerScreen, public AdsGiftDelegate {
public:
    static SpinScreen* create() { return engine::make<SpinScreen>(); }

    void onCreateLayer(BaseLayer* layer) override;
    void onDesTroyLayer() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onShowGift(AdEvent type, int value) override;

    /// A free turn uses none of the player's own. Does nothing while the wheel turns.
    void spin(bool free);
    void watchVideo();
    void back() { finish(); }

private:
    void addBackground();
    void createSpin(engine::Node* base);
    void runEffectSpin(engine::Node* glow);
    void checkBtnSpin(engine::Menu* menu);
    void updateBtnSpin();
    void addPrizePanel();

    void stopSpin(bool free);
    /// The index of the prize under the marker.
    int getValue();
    void handleGetItem();
    void runEffectGift(const SpinGift& prize);
    void stopEffectGift();

    bool turning_ = false;

    // The layer owns these; they are good while the screen is live.
    engine::Node* dim_ = nullptr;
    engine::Node* wheel_ = nullptr;
    engine::Node* glow_ = nullptr;
    engine::ParticleSystem* stream_ = nullptr;
    engine::MenuItem* spinButton_ = nullptr;
    engine::Node* prizePanel_ = nullptr;
};
