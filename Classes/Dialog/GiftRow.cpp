/*
 * Draws one step of a gift list and lets the same row be used again for another step. `build`
 * creates the parts once, and the setters then replace caption, rewards and state as often as
 * needed. They work on the parts directly, so `build` has to come first. The state decides the
 * background, the check mark and whether the row blinks.
 */
#include "Dialog/GiftRow.h"

#include "Base/Ui.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kWidth = 640;
constexpr float kLineY = 55;
constexpr int kBlinkTag = 2;
constexpr float kFadeSeconds = 0.3F;

// Waiting and Taken share a background, so the check mark is what tells them apart.
Pic backgroundOf(GiftRow::State state) {
    if (state == GiftRow::State::Current) return Pic::GiftRowToday;
    return state == GiftRow::State::Coming ? Pic::GiftRowComing : Pic::GiftRowTaken;
}

}  // namespace

void GiftRow::build(float captionSize) {
    background_ =
        add(ui::nineSlice(Pic::GiftRowTaken, {25, 25, 40, 40}, {kWidth, kHeight}), {kWidth / 2, 60});
    caption_ = ui::label("", captionSize, {.color = ui::kBrown, .anchor = anchor::kLeft});
    background_->add(caption_, {20, kLineY});
    rewards_ = background_->add(make<Node>(), {200, kLineY});
    check_ = background_->add(ui::picture(Pic::CheckLarge, anchor::kRight), {620, kLineY});
}

const std::string& GiftRow::caption() const {
    return caption_->text();
}

void GiftRow::setCaption(const std::string& text) {
    caption_->setText(text);
}

// Old cells are removed first, so a recycled row does not pile them up. With a spacing of 90 the
// new ones stand at 0, 90 and 180.
void GiftRow::setRewards(const std::vector<Node*>& cells, float spacing) {
    rewards_->removeAllChildren();
    float x = 0;
    for (Node* cell : cells) {
        rewards_->add(cell, {x, 0});
        x += spacing;
    }
}

void GiftRow::setState(State state, float height) {
    state_ = state;
    check_->setVisible(state == State::Taken);
    background_->setFrame(MySprite::createSpriteFrame(backgroundOf(state), {0, 0, 115, 115}));
    background_->setSize({kWidth, height});
    // Ends the blink of an earlier state, which would otherwise run on for ever; a current row
    // then starts afresh below.
    background_->stopAction(kBlinkTag);
    // A recycled row may have been stopped in the middle of a blink.
    background_->setOpacity(255);
    if (state == State::Current) runEffectCell();
}

// Fades the background down and up again in 0.6 seconds. The tag is how setState finds the action
// to stop it.
void GiftRow::runEffectCell() {
    background_->runAction(
        act::forever(act::sequence({act::fadeTo(kFadeSeconds, 100), act::fadeTo(kFadeSeconds, 255)})),
        kBlinkTag);
}
