// Levelling up and unlocking. `GameManager` applies the rules; this tells the player how it went.

#include "Base/AppManager.h"
#include "Base/CommonDialog.h"
#include "Base/Sound.h"
#include "Base/Toast.h"
#include "Dialog/ShopList.h"
#include "FBHelper/FIRHelper.h"
#include "FBHelper/RewardedVideo.h"
#include "Model/GameManager.h"
#include "Model/MissionManager.h"
#include "Play/Tutorial/TutorialManager.h"
#include "Screen/HeroScreen.h"
#include "Screen/UprankDia.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

/// Enough for the level-up that the tutorial asks for.
constexpr int kTutorialGold = 260;
constexpr float kToastSeconds = 2;
constexpr float kDoubleTapSeconds = 0.35F;
// Lets `onLevelUpButton` find the delay among the header's actions.
constexpr int kDoubleTapTag = 1;

const char* eventName(Currency currency) {
    return currency == Currency::Gem ? "gem" : "gold";
}

void offerShop(Currency currency, const char* message, const char* caption) {
    // Takes the currency by value, as it runs when the dialog's button is tapped, after this
    // function has returned.
    const auto openShop = [currency] { ShopList::createFor(currency)->show(); };
    CommonDialog2::create(currency == Currency::Gem ? "Gem" : "Gold", message, caption, openShop, "Close", {})
        ->show();
}

}  // namespace

void HeroScreen::ignoreDoubleTap() {
    // The delay does nothing by itself; that it is still running is the signal. It lives on the
    // header, so there is no flag to reset when the layer goes.
    if (isLive()) header()->runAction(act::delay(kDoubleTapSeconds), kDoubleTapTag);
}

// For taps on the panel only. The tutorial calls `upleveHero` directly and is not held up by the
// delay.
void HeroScreen::onLevelUpButton(Currency currency) {
    if (!header()->hasAction(kDoubleTapTag)) upleveHero(currency);
}

void HeroScreen::upleveHero(Currency currency) {
    GameManager* game = GameManager::Instance();
    // At the last level there is no next step to look up, so the map check is skipped and
    // `GameManager` gives the answer.
    if (!game->isLimitLevel(shownHero_)) {
        const int required =
            game->getHero(shownHero_)->levelStep(game->getLevelHero(shownHero_) + 1).levelRequire;
        // The requirement is that of the level aimed at, not of the present one. If it is 5, an
        // unlocked map level of 5 is enough. A refusal here returns before the mission count at
        // the end, so it does not count as an attempt.
        if (game->getMaplevelUnlock() < required) {
            const std::string message = format("To up level of Hero, you must pass Level %d", required);
            return CommonDialog1::create("Uplevel", message, "Close")->show();
        }
    }

    const bool inGems = currency == Currency::Gem;
    const UpgradeResult result =
        inGems ? game->upherolevelByGem(shownHero_) : game->upherolevelByGold(shownHero_);
    if (result == UpgradeResult::Done) {
        celebrateLevelUp(currency);
    } else if (result == UpgradeResult::CannotPay && inGems) {
        offerShop(currency, "You not enough gems to up level", "Buy Gem");
    } else if (result == UpgradeResult::CannotPay) {
        offerShop(currency, "You not enough golds to up level", "Buy Gold");
    }
    // The mission counts attempts, paid for or not.
    MissionManager::getInstance()->addInfoMission(MissionType::HeroLevelUps, 1);
}

void HeroScreen::celebrateLevelUp(Currency currency) {
    playSoundEffect(Sfx::UpgradeDone);
    AppManager::getInstance()->player().setCurrHero(shownHero_);
    // `Currency::None` redraws the amounts and the panel without a sweep across the header.
    updateUI(Currency::None, {});
    Toast::show("Up level success!", kToastSeconds);
    fxupdate(Upgrade::Level);
    // The level is read after the purchase, so the event carries the new one, counted from zero.
    // For hero 2 paid in gold the event is "uplv_h2_by_gold".
    FIRHelper::getInstance()->logEvent(format("uplv_h%d_by_%s", shownHero_, eventName(currency)),
                                       GameManager::Instance()->getLevelHero(shownHero_));
}

void HeroScreen::unlockHero(Currency currency) {
    GameManager* game = GameManager::Instance();
    const bool inGems = currency == Currency::Gem;
    const UpgradeResult result =
        inGems ? game->unlockHeroBuyGem(shownHero_) : game->unlockHeroBuyGold(shownHero_);
    if (result == UpgradeResult::Done) {
        playSoundEffect(Sfx::UpgradeDone);
        // The hero is unlocked by now, so it may become the current one, just as if the carousel
        // had settled on it.
        chooseShownHero();
        updateUI(Currency::None, {});
        // The redraw has just put the level-up buttons where the unlock buttons were, so the guard
        // must start in the same step.
        ignoreDoubleTap();
        Toast::show("Unlock Hero success!", kToastSeconds);
        fxupdate(Upgrade::Unlock);
        FIRHelper::getInstance()->logEvent(format("unlock_by_%s", eventName(currency)), shownHero_);
    } else if (result == UpgradeResult::CannotPay && inGems) {
        offerShop(currency, "You need more gems to unlock this Hero", "Buy Gems");
    } else if (result == UpgradeResult::CannotPay) {
        offerShop(currency, "You not enough gold to unlock Hero", "Buy Gold");
    }
}

int HeroScreen::videosStillNeeded() {
    return GameManager::Instance()->videosToUnlockHero();
}

void HeroScreen::unlockHeroByVideo() {
    // The outcome comes back through `onShowGift`, possibly much later.
    offerRewardedVideo(this);
}

void HeroScreen::onShowGift(AdEvent type, int /*value*/) {
    // Other ad events are ignored, and so is a reward once no more videos are needed, which keeps
    // the count from running on.
    if (type != AdEvent::Rewarded || videosStillNeeded() <= 0) return;
    if (GameManager::Instance()->countVideoForHero())
        CommonDialog1::create("Unlock", "You are unlock success Hero 1", "Close")->show();
    // Reads the remaining count afresh for the button, and does nothing if the layer has gone in
    // the meantime.
    setInfoHero();
}

void HeroScreen::openUprankDialog() {
    UprankDia::create(this, shownHero_)->show();
}

void HeroScreen::offerLevelUpTutorial() {
    // The tutorial may call this after the screen has gone; the weak reference then makes it do
    // nothing.
    const auto levelUp = [screen = Weak<HeroScreen>(this)] {
        if (screen) screen->upleveHero(Currency::Gold);
    };
    GameManager* game = GameManager::Instance();
    // The tutorial is asked first, so gold is topped up only if it did start and the player has
    // less than 260.
    if (!TutorialManager::getInstance()->showTutupLvHero(levelUp) || game->getGold() >= kTutorialGold) return;
    game->topUpGold(kTutorialGold);
    updateUI(Currency::None, {});
}
