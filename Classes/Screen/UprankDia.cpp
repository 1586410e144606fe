/*
 * Slides a sheet up from below the screen with a hero's present and next rank side by side, and
 * sells the next one through GameManager. init builds the panels and controls, then starts the
 * slide. A sale updates the hero screen behind, if that still exists, and closes the sheet at
 * once; hide() slides it down first and dismisses it at the end.
 */
#include "Screen/UprankDia.h"

#include "Base/AppManager.h"
#include "Base/CommonDialog.h"
#include "Base/Sound.h"
#include "FBHelper/FIRHelper.h"
#include "Model/GameManager.h"
#include "Screen/HeroScreen.h"
#include "Screen/HeroWidgets.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

/// A touch above this is beside the sheet.
constexpr float kReach = 600;
constexpr Vec2 kOffScreen{0, -kReach};
constexpr float kSlideSeconds = 0.25F;
constexpr int kStarZ = 2;
constexpr Color kCurrentColor{116, 67, 33};

Node* makeRankPanel(const Hero& hero, int rank, Color textColor) {
    Node* panel = Util::reScaleSprite(ui::picture(Pic::RankPanel));
    for (int star = 0; star < rank; ++star) {
        const float fromCentre = static_cast<float>(star) - static_cast<float>(rank) / 2;
        panel->add(ui::picture(Pic::SmallStar), {130 + heroui::kStarSpacing * fromCentre, 258}, kStarZ);
    }
    // Built once from the rank's power, so the rows all carry the same text.
    const std::string bonus = format("+%d%%", hero.rankStep(rank).power + 100);
    float y = 190;
    for (Pic icon : heroui::kStatIcons) {
        panel->add(ui::picture(icon), {41, y});
        panel->add(ui::label(bonus, 30, {.color = textColor, .anchor = anchor::kLeft}), {87, y});
        y -= 75;
    }
    return panel;
}

}  // namespace

UprankDia* UprankDia::create(HeroScreen* screen, int hero) {
    auto* sheet = make<UprankDia>();
    sheet->init(screen, hero);
    return sheet;
}

// hero_ is set before anything is built, since addComparison and addControls read it.
void UprankDia::init(HeroScreen* screen, int hero) {
    screen_ = screen;
    hero_ = hero;
    Node* sheet = heroui::addSheet(this, 540);
    addComparison(sheet);
    sheet->add(ui::label("UpRank", 34, {.anchor = anchor::kTop}), {320, 510});
    addControls();
    setPosition(kOffScreen);
    runAction(act::moveTo(kSlideSeconds, {0, 0}));
}

void UprankDia::addComparison(Node* sheet) const {
    GameManager* game = GameManager::Instance();
    const Hero& hero = *game->getHero(hero_);
    const int rank = game->getRankHero(hero_);
    sheet->add(makeRankPanel(hero, rank, kCurrentColor), {190, 280});
    // At the last rank there is no next step, so both panels show the same rank.
    sheet->add(makeRankPanel(hero, std::min(rank + 1, hero.lastRank()), colors::kRed), {490, 280});
    sheet->add(Util::reScaleSprite(ui::picture(Pic::ArrowRight)), {340, 280});
}

void UprankDia::addControls() {
    GameManager* game = GameManager::Instance();
    Label* counter = heroui::addCardCounter(this, {260, 80});
    heroui::showCards(counter, hero_);
    // The rank step names the card that is asked for, which need not be the card of the hero being
    // ranked up.
    const int cardHero = game->getHero(hero_)->rankStep(game->getRankHero(hero_)).cards.hero;
    counter->parent()
        ->add(ui::scaled(ui::picture(heroCardPic(cardHero)), 0.35F), {20, 27.5F})
        ->setRotation(10);

    Menu* menu = ui::addMenu(this);
    menu->add(Util::reScaleSprite(ui::button(Pic::CloseButton, [this] { hide(); })), {645, 485});
    auto* confirm = menu->add(make<heroui::RankButton>([this] { onUprankConfirm(); }), {467.5F, 80});
    const bool atLastRank = game->isLimitRank(hero_);
    confirm->show(atLastRank ? "Limit" : "Uprank", atLastRank);
    confirm->setEnabled(!atLastRank);
}

void UprankDia::onUprankConfirm() {
    GameManager* game = GameManager::Instance();
    const UpgradeResult result = game->upherorank(hero_);
    if (result == UpgradeResult::CannotPay)
        CommonDialog1::create("Cards", "You not enough cards to up rank", "Close")->show();
    // After a refusal the sheet stays open, and only CannotPay is explained to the player.
    if (result != UpgradeResult::Done) return;

    playSoundEffect(Sfx::UpgradeDone);
    // Not always this sheet's hero: the carousel may have glided on beneath it.
    AppManager::getInstance()->player().setCurrHero(game->currentHeroIndex());
    if (screen_) {
        screen_->updateUI(Currency::None, {});
        screen_->fxupdate(HeroScreen::Upgrade::Rank);
        screen_->ignoreDoubleTap();
    }
    // The rank is read after the purchase, so the event carries the new one.
    FIRHelper::getInstance()->logEvent(format("uprank_h%d_by_gold", hero_), game->getRankHero(hero_));
    dismiss();
}

void UprankDia::hide() {
    // Its confirm button passes under the finger on the way down.
    disableControl();
    // Drops the slide up, or an earlier slide down, so that two moves do not fight over the
    // position and dismiss() is called once.
    stopAllActions();
    runAction(act::sequence({act::moveTo(kSlideSeconds, kOffScreen), act::call([this] { dismiss(); })}));
}

// A touch that starts on the sheet is not claimed here, and one that starts above it but ends on
// it leaves the sheet open.
bool UprankDia::onTouchBegan(const Touch& touch) {
    return touch.location.y > kReach;
}

void UprankDia::onTouchEnded(const Touch& touch) {
    if (touch.location.y > kReach) hide();
}

void UprankDia::onKeyReleased(Key key) {
    if (isBackKey(key)) hide();
}
