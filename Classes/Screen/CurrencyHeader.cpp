/*
 * Builds the strip of currency panels from a `HeaderForm` and animates rewards over it. `addTo`
 * puts the bar on the screen, fills the header with buttons and labels, and attaches the header
 * last. A burst is added to the header's parent, beside the bar and the menu, so the three z
 * values of the form order them against each other. The mana countdown is registered with
 * `AppManager` while the header is built and released in `onExit`.
 */
#include "Screen/CurrencyHeader.h"

#include "Base/AppManager.h"
#include "Base/Sound.h"
#include "Base/Ui.h"
#include "Dialog/ShopList.h"
#include "Model/GameManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace {

constexpr float kRowY = 1160;
constexpr Vec2 kAmountText{100, 30};
constexpr Vec2 kTightManaText{95, 27};
// A sweep runs from right to left: for gold at x 410 it starts at 480 and ends at 340.
constexpr Vec2 kHalfSweep{70, 0};

void openShopPopup(Currency kind) {
    ShopList::createFor(kind)->show();
}

}  // namespace

// The panels follow the dividers, with gold's 360 midway between 240 and 480, and the burst
// targets match the panels. With `backX` at 0 no back button is made, and `backButton` returns
// null.
HeaderForm HeaderForm::menu() {
    return {.countdownName = "Menu",
            .dividers = {240, 480},
            .backX = 0,
            .manaX = 120,
            .goldX = 360,
            .gemX = 600,
            .manaText = kTightManaText,
            .burstTargets = {{{600, kRowY}, {360, kRowY}, {120, kRowY}, {50, 1060}}}};
}

HeaderForm HeaderForm::levelMap() {
    return {.countdownName = "SelectMap", .barZ = 2, .menuZ = 3, .burstZ = 10};
}

HeaderForm HeaderForm::heroes() {
    return {.countdownName = "hero",
            .manaText = kTightManaText,
            .burstTargets = {{{620, kRowY}, {410, kRowY}, {630, 1085}, {50, kRowY}}},
            .menuZ = 2};
}

HeaderForm HeaderForm::achievements() {
    return {.countdownName = "Achievement", .burstZ = 10};
}

HeaderForm HeaderForm::wheel() {
    return {.countdownName = "Spin",
            .dividers = {297, 512},
            .backX = 50,
            .manaX = 180,
            .goldX = 406,
            .gemX = 616,
            .manaText = kTightManaText};
}

HeaderForm HeaderForm::rankings() {
    return {.countdownName = "Rank"};
}

HeaderForm HeaderForm::shop() {
    return {.countdownName = "shop",
            .manaText = kTightManaText,
            .burstTargets = {{{620, kRowY}, {420, kRowY}, {220, kRowY}, {50, kRowY}}},
            .burstSeconds = 1};
}

HeaderForm HeaderForm::waitingRoom() {
    return {.countdownName = "shop", .manaText = kTightManaText, .menuZ = 1};
}

CurrencyHeader* CurrencyHeader::addTo(BaseScreen* screen, const HeaderForm& form) {
    auto* header = make<CurrencyHeader>(form);
    header->addBar(screen);
    if (form.backX > 0) header->addBackButton(screen);
    header->mana_ = header->addPanel(Currency::Mana, form.manaX);
    header->gold_ = header->addPanel(Currency::Gold, form.goldX);
    header->gems_ = header->addPanel(Currency::Gem, form.gemX);
    // `addPanel` returns the amount label, so its parent is the panel that the countdown hangs
    // under.
    header->addCountdown(header->mana_->parent());
    header->setPanelHandler(openShopPopup);
    header->refresh();
    screen->addChild(header, form.menuZ);
    return header;
}

void CurrencyHeader::addBar(BaseScreen* screen) const {
    auto* bar =
        screen->add(ui::picture(Pic::HeaderBar, anchor::kTopLeft), {0, kDesignSize.height}, form_.barZ);
    for (float x : form_.dividers) bar->add(ui::picture(Pic::HeaderDivider, anchor::kBottomLeft), {x, 0});
}

void CurrencyHeader::addBackButton(BaseScreen* screen) {
    // The weak reference makes a tap that comes after the screen is gone do nothing.
    const auto leave = [screen = Weak<BaseScreen>(screen)] {
        if (screen) screen->finish();
    };
    back_ = add(Util::reScaleSprite(ui::button(Pic::BackButton, leave)), {form_.backX, kRowY});
}

Label* CurrencyHeader::addPanel(Currency kind, float x) {
    auto* panel = ui::picture(Pic::CurrencyPanel);
    const float middle = panel->height() / 2;
    if (kind == Currency::Mana) {
        panel->add(ui::picture(Pic::Mana), {20, middle + 3});
    } else {
        panel->add(ui::picture(currencyPic(kind)), {25, middle});
    }
    panel->add(ui::picture(Pic::AddButton), {170, middle + 3});
    // The handler is read at the tap, not now, so `setPanelHandler` also changes the buttons made
    // before.
    add(Util::reScaleSprite(ui::button(panel, [this, kind] { panelHandler_(kind); })), {x, kRowY});
    return panel->add(ui::outlined("", 26), kind == Currency::Mana ? form_.manaText : kAmountText);
}

void CurrencyHeader::addCountdown(Node* panel) const {
    const int seconds = GameManager::Instance()->getTimeCountMana();
    auto* countdown = panel->add(ui::outlined("", 20), {panel->width() / 2, -5});
    // A negative time hides the label and leaves it blank, but it is still registered below.
    countdown->setVisible(seconds >= 0);
    if (seconds >= 0) countdown->setText(format("%d:%d", seconds / 60, seconds % 60));
    countdown->setName(form_.countdownName);
    AppManager::getInstance()->setLabelMana(countdown);
}

void CurrencyHeader::onExit() {
    Menu::onExit();
    AppManager::getInstance()->removeLabelMana();
}

void CurrencyHeader::refresh() {
    GameManager* game = GameManager::Instance();
    gold_->setText(std::to_string(game->getGold()));
    gems_->setText(std::to_string(game->getGem()));
    mana_->setText(format("%d/%d", game->getMana(), kManaCap));
}

Vec2 CurrencyHeader::burstTarget(Currency kind) const {
    // A kind below `Gem` has no entry in the array, so it gets the origin. Larger ones are capped:
    // kind 7 becomes 3, the last entry.
    if (kind < Currency::Gem) return {};
    return form_.burstTargets[static_cast<std::size_t>(std::min(kind, kOtherReward))];
}

void CurrencyHeader::sweep(Currency kind, Pic picture) {
    const Vec2 target = burstTarget(kind);
    fly(target + kHalfSweep, target - kHalfSweep, picture);
}

void CurrencyHeader::flyFrom(Vec2 start, Currency kind) {
    fly(start, burstTarget(kind), Pic::None);
}

void CurrencyHeader::fly(Vec2 from, Vec2 to, Pic picture) {
    // Without a parent there is nothing to hold the burst, so neither the burst nor the chime
    // happens.
    if (!parent()) return;
    ParticleSystem* burst = Util::createAniadd(picture);
    // Nothing here keeps a pointer to the burst, so it has to remove itself.
    burst->config().removeWhenFinished = true;
    parent()->add(burst, from, form_.burstZ)->runAction(act::moveTo(form_.burstSeconds, to));
    playSoundEffect(Sfx::Coins);
}
