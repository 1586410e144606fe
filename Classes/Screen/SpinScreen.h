#pragma once

#include <optional>

#include "FBHelper/AdDelegates.h"
#include "ParserData/Records.h"
#include "Screen/HeaderScreen.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

/// The lucky wheel: one turn a day, and more for videos. A turn is used, and its prize paid, as the wheel
/// stops, or as the player leaves while it still turns.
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

    void stopSpin();
    /// The index of the prize under the marker.
    int getValue();
    void handleGetItem();
    /// Ends the turn: uses it, unless it was free, and pays the prize.
    SpinGift settleTurn(int segment);
    void runEffectGift(const SpinGift& prize);
    void stopEffectGift();

    struct Turn {
        /// The prize that the turn ends on.
        int segment = 0;
        bool free = false;
    };
    /// While the wheel turns.
    std::optional<Turn> turn_;

    // The layer owns these; they are good while the screen is live.
    engine::Node* dim_ = nullptr;
    engine::Node* wheel_ = nullptr;
    engine::Node* glow_ = nullptr;
    engine::ParticleSystem* stream_ = nullptr;
    engine::MenuItem* spinButton_ = nullptr;
    engine::Node* prizePanel_ = nullptr;
};
