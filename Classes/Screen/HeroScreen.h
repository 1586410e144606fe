#pragma once

#include <array>
#include <vector>

#include "FBHelper/AdDelegates.h"
#include "Model/HeroRoster.h"
#include "Screen/HeaderScreen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/ScrollView.h"

class BaseHero;

namespace heroui {
class RankButton;
}

/// A carousel of the heroes over a panel that describes the one shown and sells its upgrades. Settling on an
/// unlocked hero makes it the one that fights.
class HeroScreen : public HeaderScreen, public engine::ScrollViewDelegate, public AdsGiftDelegate {
public:
    enum class Upgrade { Unlock, Rank, Level };

    /// The one hero who is earned with videos instead of bought.
    static constexpr int kVideoHero = HeroRoster::kVideoHero;

    static HeroScreen* create() { return engine::make<HeroScreen>(); }

    // The frame and the carousel (HeroScreen.cpp).

    void onCreateLayer(BaseLayer* layer) override;
    void onLayerCreated() override;
    void onUpdate(float dt) override;
    void onDesTroyLayer() override;
    void updateUI(Currency kind, engine::Vec2 start) override;
    void aniadd(Currency kind, engine::Vec2 /*start*/, Pic picture) { sweepHeader(kind, picture); }

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewFinishScroll(engine::ScrollView* view) override;
    int shownHero() const { return shownHero_; }

    // The panel (HeroScreenInfo.cpp).

    void setInfoHero();

    // Purchases (HeroScreenUpgrades.cpp). All are for the hero shown.

    /// Pays in gems or in gold.
    void upleveHero(Currency currency);
    void unlockHeroByGold() { unlockHero(Currency::Gold); }
    void unlockHeroByGem() { unlockHero(Currency::Gem); }
    void unlockHeroByVideo();
    void onShowGift(AdEvent type, int value) override;
    void openUprankDialog();
    /// A button has just given its place to the level-up buttons: the rest of a double tap must not hit them.
    void ignoreDoubleTap();

    // The preview and the celebration (HeroScreenEffects.cpp).

    /// Has the hero shown play its skill after a while, and again and again.
    void showSkill();
    void playHeroSkillPreview();
    /// The same for every upgrade.
    void fxupdate(Upgrade upgrade);

private:
    /// One purchase, in either currency.
    struct PriceButtons {
        engine::MenuItem* gem = nullptr;
        engine::MenuItem* gold = nullptr;
    };
    struct StatRow {
        engine::Node* fill = nullptr;
        engine::Label* value = nullptr;
    };
    struct InfoPanel {
        engine::Label* name = nullptr;
        engine::Label* level = nullptr;
        engine::Label* rank = nullptr;
        std::vector<engine::Node*> stars;
        engine::Label* cards = nullptr;
        heroui::RankButton* rankUp = nullptr;
        engine::Label* offer = nullptr;
        std::array<StatRow, 3> stats;
        PriceButtons unlock;
        PriceButtons levelUp;
        engine::MenuItem* video = nullptr;
        engine::Node* limit = nullptr;
    };
    struct Sparkle {
        engine::Ref<engine::ParticleSystem> particles;
        /// Negative until it appears.
        float seconds = 0;
    };

    static int videosStillNeeded();

    void addBackground();
    void addCarousel();
    void chooseShownHero() const;

    void addInfoPanel();
    void addStatRows();
    void addOfferButtons();
    void showRank();
    void showOffer();
    void showLevelUpPrices() const;
    static void showPrices(const PriceButtons& buttons, int gems, int gold);
    void showStats();

    void onLevelUpButton(Currency currency);
    void celebrateLevelUp(Currency currency);
    void unlockHero(Currency currency);
    void offerLevelUpTutorial();

    void moveSparkles(float dt);

    int shownHero_ = 0;
    int targetPage_ = 0;

    // The layer owns these; they are good while the screen is live.
    InfoPanel panel_;
    std::vector<BaseHero*> fighters_;
    std::vector<Sparkle> sparkles_;
};
