/*
 * Shows five star buttons and a rate button that works once a star has been chosen. Four or five
 * stars lead to GameHelper::rate and close the dialog, while fewer turn the same panel into a
 * thank-you message. The back key and the buttons made by addLaterButton close it through later.
 */
#include "Dialog/RateDialog.h"

#include "Base/Sound.h"
#include "Base/Ui.h"
#include "FBHelper/GameHelper.h"
#include "Model/GameManager.h"
#include "ParserData/Res.h"

using namespace engine;

namespace {

constexpr int kStarCount = 5;
constexpr int kGoodRating = 4;

}  // namespace

RateDialog* RateDialog::create() {
    auto* dialog = make<RateDialog>();
    dialog->init();
    return dialog;
}

void RateDialog::init() {
    add(ui::backdrop(), kScreenCentre);
    // Set before anything is placed, since at works out its points from the size of panel_.
    panel_ = add(Util::reScaleSprite(ui::picture(Pic::RatingPanel)), kScreenCentre);
    title_ = panel_->add(ui::label(Txt::RateTitle, 50, {.color = {47, 47, 47}}), at(0.5F, 0.9F));
    text_ = panel_->add(ui::label(Txt::RateQuestion, 30, {.font = ui::kFontMedium, .color = {50, 50, 50}}),
                        at(0.5F, 0.77F));

    menu_ = ui::addMenu(panel_);
    rateButton_ = ui::button(Pic::RatingRateButton, ui::label(Txt::Rate, 40), [this] { rate(); });
    menu_->add(rateButton_, at(0.5F, 0.33F))->setEnabled(false);
    addLaterButton(Pic::RatingLaterButton, Txt::RateNotNow, 28, at(0.3F, 0.12F));
    addLaterButton(Pic::RatingLaterButton, Txt::RateLater, 28, at(0.7F, 0.12F));
    createBtnStar();
}

Vec2 RateDialog::at(float x, float y) const {
    return {panel_->width() * x, panel_->height() * y};
}

void RateDialog::addLaterButton(Pic face, Txt caption, float size, Vec2 place) {
    menu_->add(ui::button(face, ui::label(caption, size), [this] { later(); }), place);
}

void RateDialog::createBtnStar() {
    for (int i = 0; i < kStarCount; ++i) {
        // The star pictures are kept so that chooseStar can swap their textures. Their centres run
        // from 0.2 to 0.8 of the panel's width in steps of 0.15.
        Sprite* star = stars_.emplace_back(ui::picture(Pic::RatingStarEmpty));
        menu_->add(ui::button(star, [this, i] { chooseStar(i + 1); }), at(0.2F + 0.15F * i, 0.55F));
    }
}

void RateDialog::chooseStar(int stars) {
    // Once showRateLow has run there are no stars and rateButton_ is null, so nothing below may be
    // touched.
    if (stars_.empty()) return;
    chosen_ = stars;
    rateButton_->setEnabled(true);
    for (int i = 0; i < kStarCount; ++i) {
        // Every star is set again, so a lower second choice also empties stars. A choice of 3
        // fills indices 0 to 2 and empties 3 and 4.
        MySprite::setTexture(stars_[i], i < stars ? Pic::RatingStarFull : Pic::RatingStarEmpty);
    }
}

void RateDialog::rate() {
    if (chosen_ < 1) return;
    GameManager::Instance()->setNoRate();
    if (chosen_ < kGoodRating) return showRateLow();
    GameHelper::rate();
    dismiss();
}

void RateDialog::showRateLow() {
    title_->setText(Res::getString(Txt::RateThanksTitle));
    title_->setPosition(at(0.5F, 0.8F));
    text_->setText(Res::getString(Txt::RateThanks));
    text_->setPosition(at(0.5F, 0.7F));

    // The stars and the rate button belong to the menu that is about to drop its children, so the
    // pointers to them are given up first.
    stars_.clear();
    rateButton_ = nullptr;
    menu_->removeAllChildren();
    addLaterButton(Pic::RatingRateButton, Txt::Close, 40, at(0.5F, 0.3F));
}

void RateDialog::later() {
    GameManager::Instance()->resetRate();
    dismiss();
}

void RateDialog::nothank() {
    playSoundEffect(Sfx::Click);
    GameManager::Instance()->setNoRate();
    dismiss();
}

void RateDialog::onKeyReleased(Key key) {
    if (!isBackKey(key)) return;
    playSoundEffect(Sfx::Click);
    later();
}
