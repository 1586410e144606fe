/*
 * Takes one piece through its states: dealt by `nextType`, dropped step by step by `updateState`,
 * or shaken off the screen by `setOver` and then `updateOver`. State changes go through
 * `changeState`, which keeps the counter behind `checkAuto`, shared by the pieces, in step with
 * them. Coming to rest also stops the swap and the shrinking and puts the piece at `home_`, so its
 * home must be right before it lands.
 */
#include "Play/Board/BrelvinPice.h"

#include "Base/MySprite.h"
#include "Base/Util.h"
#include "FBHelper/FIRHelper.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr int kPictureSize = 80;
constexpr float kFallSpeed = 950;
constexpr float kStuckAfterSeconds = 2;

enum ActionTag { kTagSwap = 1, kTagEat, kTagContain };

struct SettleCounter {
    int count = BrelvinPice::kSettled;
};

Vec2 jitter(float reach) {
    return {effectRandom().real(-reach, reach), effectRandom().real(-reach, reach)};
}

}  // namespace

int& BrelvinPice::checkAuto() {
    return perRun<SettleCounter>().count;
}

BrelvinPice* BrelvinPice::create(int kind) {
    auto* piece = make<BrelvinPice>();
    Util::reScaleSprite(piece);
    // Read after `reScaleSprite` and before `nextType`, which sets the scale to it.
    piece->restScale_ = piece->scale();
    piece->nextType(kind);
    return piece;
}

SpriteFrame BrelvinPice::frameOf(int kind) {
    return MySprite::createSpriteFrame(Pic::PieceSheet, {kind * kPictureSize, 0, kPictureSize, kPictureSize});
}

void BrelvinPice::changeState(PieceState state) {
    if (state == state_) return;
    const PieceState old = std::exchange(state_, state);
    secondsNotAtRest_ = 0;
    int& moving = checkAuto();
    if (state == PieceState::AtRest) {
        --moving;
        stopAction(kTagSwap);
        stopActionEat();
        setOpacity(255);
        setPosition(home_);
    } else if (moving < 0) {
        // From `kSettled`, which is -1, an increment would give 0, the sign that all have come to
        // rest. Two pieces that leave and then land count 1, 2, 1, 0.
        moving = 1;
    } else if (old == PieceState::AtRest) {
        ++moving;
    }
    if (eqs(PieceState::AtRest, PieceState::Falling)) setScale(restScale_);
}

void BrelvinPice::nextType(int newKind) {
    kind = newKind == kRandomKind ? ruleRandom().below(kPieceColourCount) : newKind;
    // Must come before `unHide`, which picks the picture by `special` and `kind`.
    special = Special::None;
    powerValue = 1;
    unHide();
    changeState(PieceState::AtRest);
    removeAllChildren();
    // Set here as well, because `changeState` returns at once for a piece already at rest.
    setScale(restScale_);
    setX(home_.x);
    setOpacity(255);
}

// A step may overshoot the floor, by up to about 16 at 60 steps a second. Coming to rest corrects
// that by moving the piece to `home_`, so the piece must not be at rest already.
bool BrelvinPice::fallTo(float floor, float dt) {
    setPosition({home_.x, y() - kFallSpeed * dt});
    if (y() > floor) return false;
    changeState(PieceState::AtRest);
    return true;
}

bool BrelvinPice::updateState(float dt) {
    return fallTo(home_.y, dt);
}

void BrelvinPice::update4check(float dt) {
    if (state_ == PieceState::AtRest) return;
    secondsNotAtRest_ += dt;
    if (secondsNotAtRest_ <= kStuckAfterSeconds) return;
    // Starting over makes a stuck piece report about every 2 seconds instead of at each step. Its
    // state is left alone.
    secondsNotAtRest_ = 0;
    log("ccc err=%d", static_cast<int>(state_));
    FIRHelper::getInstance()->logEvent("err_game", static_cast<int>(state_));
}

void BrelvinPice::setHide() {
    hidden_ = true;
    MySprite::setTexture(this, Pic::HiddenPiece);
}

void BrelvinPice::unHide() {
    hidden_ = false;
    setFrame(special == Special::ColourBomb ? SpriteFrame::whole(MySprite::getTexttureCacle(Pic::ColourBomb))
                                            : frameOf(kind));
}

Sprite* BrelvinPice::clone() const {
    auto* copy = make<Sprite>(frame());
    copy->setPosition(position());
    copy->setScale(scale());
    return copy;
}

void BrelvinPice::runActionSwap(Action* action) {
    stopAction(kTagSwap);
    runAction(action, kTagSwap);
}

void BrelvinPice::runActionEat(Action* action) {
    stopActionEat();
    runAction(action, kTagEat);
}

void BrelvinPice::runActionContain(Action* action) {
    runAction(action, kTagContain);
}

void BrelvinPice::stopActionEat() {
    stopAction(kTagEat);
}

void BrelvinPice::setOver() {
    changeState(PieceState::Shaking);
    shakeElapsed_ = 0;
    shakeSeconds_ = 1 + effectRandom().unit();
}

void BrelvinPice::updateOver(float dt) {
    constexpr float kBelowTheScreen = -100;
    if (state_ != PieceState::Shaking) return;
    shakeElapsed_ += dt;
    setPosition(home_ + jitter(4));
    if (shakeElapsed_ < shakeSeconds_) return;
    // From here the check above turns further calls away, so only the action moves the piece.
    changeState(PieceState::Thrown);
    // `x()` is read now, so the final fall heads for the x of the last shake, wherever the first
    // move ends.
    runActionEat(act::sequence(
        {act::moveTo(0.5F, home_ + jitter(100), ease::quadOut), act::moveTo(1, {x(), kBelowTheScreen})}));
}

// Kept by the design, and called by nothing in the game.

bool BrelvinPice::drop(float dt) {
    constexpr float kDepth = 740;
    return fallTo(home_.y - kDepth, dt);
}

void BrelvinPice::setxo() {
    changeState(PieceState::Shaking);
    const float seconds = std::sqrt(shakeSeconds_ / 3);
    runActionEat(act::together({act::scaleTo(seconds, 0.2F), act::fadeTo(seconds, 100)}));
}
