/*
 * Runs a prize wheel whose result is fixed when a turn starts and paid when it ends. spin() stores
 * the foreseen segment in turn_ and starts the rotation; when that finishes, stopSpin reads the
 * segment from the wheel, settles the turn and shows the prize until a touch or the next turn
 * clears it. If the layer goes first, the stored segment is paid instead. A filled turn_ blocks a
 * second turn, and settleTurn empties it, so a turn pays once.
 */
#include "Screen/SpinScreen.h"

#include "Base/AppManager.h"
#include "Base/Sound.h"
#include "Base/Ui.h"
#include "FBHelper/RewardedVideo.h"
#include "Model/GameManager.h"
#include "Screen/Wheel.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int kWheelZ = 1;
constexpr int kFrameZ = 2;
constexpr int kGlowZ = 3;
constexpr int kPrizeGlowTag = 3;
constexpr int kPrizePictureTag = 4;
constexpr int kPrizeAmountTag = 5;

Pic itemPrizePicture(BattleItem item) {
    if (item == BattleItem::Magic) return Pic::PrizeMagic;
    if (item == BattleItem::Health) return Pic::PrizeHealth;
    return item == BattleItem::Shield ? Pic::PrizeShield : itemPic(item);
}

// The subtype is read as a BattleItem for items and handed to heroCardPic for cards; the other
// types ignore it.
Pic prizePicture(const SpinGift& prize) {
    switch (prize.type) {
        case PrizeType::Gold:
            return Pic::PrizeGold;
        case PrizeType::Gem:
            return Pic::PrizeGem;
        case PrizeType::Mana:
            return Pic::PrizeMana;
        case PrizeType::Item:
            return itemPrizePicture(static_cast<BattleItem>(prize.subtype));
        case PrizeType::Card:
            return heroCardPic(prize.subtype);
    }
    return Pic::EmptyIcon;
}

/// A wheel with an empty segment would take a turn and pay nothing.
bool hasAllPrizes() {
    return std::ssize(GameManager::Instance()->wheelPrizes()) >= wheel::kSegments;
}

}  // namespace

// Building.

void SpinScreen::onCreateLayer(BaseLayer* layer) {
    // An old turn left here would make spin() refuse each new one.
    turn_.reset();
    addBackground();
    createSpin(add(Util::reScaleSprite(ui::picture(Pic::DarkBackdrop)), kScreenCentre));
    checkBtnSpin(ui::addMenu(layer));
    addPrizePanel();
    addHeader(HeaderForm::wheel());
    header()->backButton()->setCallback([this] { back(); });
}

void SpinScreen::addBackground() {
    // The second add() answers the backdrop, so hiding dim_ leaves the background picture in view.
    dim_ = add(ui::picture(Pic::ListBackground), kScreenCentre)->add(ui::backdrop(), kScreenCentre);
    dim_->setVisible(false);
}

void SpinScreen::createSpin(Node* base) {
    base->setOpacity(0);
    const Vec2 hub{base->width() / 2, base->height() * 0.6F};
    base->add(ui::picture(Pic::WheelFrame), hub, kFrameZ);
    wheel_ = base->add(ui::picture(Pic::Wheel), hub, kWheelZ);
    glow_ = base->add(ui::picture(Pic::Rays), hub + Vec2{0, 5}, kGlowZ);
    glow_->setOpacity(0);
    runEffectSpin(glow_);
}

void SpinScreen::runEffectSpin(Node* glow) {
    ParticleConfig config = ParticleConfig::meteor();
    config.capacity = 500;
    config.texture = MySprite::getTexttureCacle(Pic::ParticleWheel);
    config.gravity = {};
    config.life = {1.2F};
    config.startSize = {15, 30};
    config.endSize = Varied<float>{0, 20};
    // Spreads this wide switch each channel fully on or off, which gives pure, bright colours.
    config.startColor.spread = {200, 200, 200, 1};
    config.endColor.spread = {62, 150, 230, 1};
    // The glow carries the stream round the rim, even while it is transparent itself.
    stream_ = glow->add(make<ParticleSystem>(config), {glow->width() / 2, glow->height() - 20});
    // This rotation has no tag and keeps running, so the stream circles at 160 degrees a second;
    // stopEffectGift ends only the tagged one that a prize adds.
    glow->runAction(act::forever(act::rotateBy(0.5F, 80)));
}

void SpinScreen::checkBtnSpin(Menu* menu) {
    spinButton_ = MenuItemLabelEx::create(ui::picture(Pic::SpinButton));
    menu->add(Util::reScaleSprite(spinButton_), {360, 300});
    const Vec2 captionAt{spinButton_->width() / 2, spinButton_->height() * 0.6F};
    spinButton_->add(ui::label(Txt::Spin, 40), captionAt, 0, ui::kCaptionTag);
    updateBtnSpin();
}

// The callback keeps the hasTurn of this moment, so the button must be updated whenever the number
// of turns changes.
void SpinScreen::updateBtnSpin() {
    const bool hasTurn = GameManager::Instance()->getTurnSpin() > 0;
    MySprite::setTexture(spinButton_->content<Sprite>(), hasTurn ? Pic::SpinButton : Pic::SpinButtonVideo);
    spinButton_->setCallback([this, hasTurn] { hasTurn ? spin(false) : watchVideo(); });
    spinButton_->setEnabled(hasAllPrizes());
}

void SpinScreen::addPrizePanel() {
    prizePanel_ = add(ui::titledFrame({600, 400}, Txt::Rewards).frame, {360, 650});
    prizePanel_->setVisible(false);
}

void SpinScreen::onDesTroyLayer() {
    // The wheel stops with its layer, but a turn that has begun is always paid, and the screen below shows
    // it.
    if (turn_) {
        // The wheel is caught in mid-turn here, so its rotation does not tell the prize; the
        // segment stored by spin() does.
        settleTurn(turn_->segment);
        AppManager::getInstance()->updateUI();
    }
    BannerScreen::onDesTroyLayer();
    AdvHelper::removeGiftDelegate(this);
}

// A turn.

void SpinScreen::spin(bool free) {
    // A video's reward also leads here, without the button, so a closed screen or a turn under way
    // has to be turned away at this point.
    if (!isLive() || turn_ || !hasAllPrizes()) return;
    playSoundEffect(Sfx::WheelSpin);
    // With 45 tenths, 50 * 45 = 2250 degrees is cut to 62 segments, or 2232 degrees, over 4.5
    // seconds. From rotation 0 that ends on segment 62 % 10 = 2.
    const int tenths = ruleRandom().between(wheel::kShortestTurn, wheel::kLongestTurn);
    const auto degrees = static_cast<float>(wheel::degreesOfTurn(tenths));
    turn_ = Turn{.segment = wheel::segmentAt(wheel_->rotation() + degrees), .free = free};
    wheel_->runAction(act::sequence({act::rotateBy(static_cast<float>(tenths) / 10, degrees, ease::sineOut),
                                     act::call([this] { stopSpin(); })}));
    spinButton_->setEnabled(false);
    header()->backButton()->setEnabled(false);
    stream_->setVisible(false);
    stream_->stopEmitting();
    stopEffectGift();
}

void SpinScreen::stopSpin() {
    header()->backButton()->setEnabled(true);
    // Settling comes before the button update, which reads the turns that are left.
    handleGetItem();
    updateBtnSpin();
}

// Also snaps the wheel onto its segment, so that rounding errors and full turns do not pile up:
// 2231.9 degrees gives segment 2 and a rotation of 72.
int SpinScreen::getValue() {
    const int segment = wheel::segmentAt(wheel_->rotation());
    wheel_->setRotation(static_cast<float>(segment * wheel::kSegmentDegrees));
    return segment;
}

void SpinScreen::handleGetItem() {
    playSoundEffect(Sfx::Prize);
    runEffectGift(settleTurn(getValue()));
}

// Needs a turn in turn_, which it reads unchecked. The exchange empties turn_ before the prize is
// taken, so that closing the screen later cannot pay it again.
SpinGift SpinScreen::settleTurn(int segment) {
    return GameManager::Instance()->takeWheelTurn(segment, std::exchange(turn_, std::nullopt)->free);
}

void SpinScreen::watchVideo() {
    offerRewardedVideo(this);
}

void SpinScreen::onShowGift(AdEvent type, int /*value*/) {
    if (type == AdEvent::Rewarded) spin(true);
    if (isUnavailable(type)) showVideoFailed("No Video Available");
}

// The prize.

void SpinScreen::runEffectGift(const SpinGift& prize) {
    // Each call adds a new picture and amount, so the old pair must be gone by then; spin() sees
    // to that through stopEffectGift.
    prizePanel_->setVisible(true);
    ui::addCentred(prizePanel_, ui::picture(prizePicture(prize), anchor::kRight), {-10, -20}, 0,
                   kPrizePictureTag);
    Label* amount =
        ui::label(format("+ %d", prize.value), 40, {.color = ui::kAmountBrown, .anchor = anchor::kLeft});
    ui::addCentred(prizePanel_, amount, {10, -20}, 0, kPrizeAmountTag);
    dim_->setVisible(true);
    glow_->setOpacity(255);
    glow_->runAction(act::forever(act::rotateBy(2.5F, 90)), kPrizeGlowTag);
}

void SpinScreen::stopEffectGift() {
    prizePanel_->removeChildByTag(kPrizePictureTag);
    prizePanel_->removeChildByTag(kPrizeAmountTag);
    prizePanel_->setVisible(false);
    dim_->setVisible(false);
    glow_->setOpacity(0);
    glow_->stopAction(kPrizeGlowTag);
}

bool SpinScreen::onTouchBegan(const Touch& /*touch*/) {
    // While a prize shows, a touch clears it and restarts the stream that spin() stopped.
    if (prizePanel_->visible()) {
        stream_->restart();
        stream_->setVisible(true);
        stopEffectGift();
        updateUI(Currency::None, {});
    }
    return true;
}
