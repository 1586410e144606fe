// The result popup's panel, banners, buttons and stars.

#include "Base/Ui.h"
#include "Dialog/GameResultDialog.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

// These order the popup's own children. Banner and panel stand above both kinds of rays, and the
// panel covers whatever part of a banner reaches below its top edge.
constexpr int kVeiledRaysZ = -1;
constexpr int kBrightRaysZ = 1;
constexpr int kBannerZ = 2;
constexpr int kPanelZ = 3;
// Within the panel.
constexpr int kMenuZ = 1;
constexpr int kStarZ = 2;
constexpr float kStarInterval = 0.4F;
constexpr float kStarFlight = 0.2F;
constexpr float kShakeStep = 0.02F;

// Expects a panel placed by its centre. At y 640, with a height of 400 and a scale of 1.5, the top
// is 640 + 200 * 1.5 = 940.
float topOf(const Node* panel) {
    return panel->y() + panel->height() / 2 * panel->scale().y;
}

}  // namespace

// Must run before the other frame methods and the sections, since they build on `panel_` and
// `menu_`.
void GameResultDialog::initPopup(Size size, Vec2 position) {
    add(ui::backdrop(), kScreenCentre);
    panel_ = add(Util::reScaleSprite(ui::nineSlice(Pic::ResultPanel, {50, 90, 625, 140}, size)), position,
                 kPanelZ);
    menu_ = ui::addMenu(panel_, kMenuZ);
    menu_->add(ui::button(Pic::CloseButton, [this] { back(); }), {size.width - 40, size.height - 30});
}

void GameResultDialog::addVictory(Rays rays) {
    const int z = rays == Rays::Bright ? kBrightRaysZ : kVeiledRaysZ;
    Sprite* light = add(ui::picture(Pic::Rays), {360, topOf(panel_) - 30}, z);
    light->runAction(act::forever(act::rotateBy(1, 80)));
    addBanner(Pic::VictoryBanner, 10);
}

// Passing zero stars lays out the unearned ones at rest, without flight or shaking.
void GameResultDialog::addDefeat(float bannerLift) {
    setStar(0);
    addBanner(Pic::DefeatBanner, bannerLift);
    panel_->add(
        ui::label(Txt::Defeat, 40,
                  {.color = {101, 64, 58}, .anchor = anchor::kTop, .align = Align::Centre, .lineWidth = 600}),
        {360, 300});
}

// The picture stands on its bottom edge, so `lift` is the gap between the panel's top and the
// banner; a negative one tucks it behind the panel.
void GameResultDialog::addBanner(Pic picture, float lift) {
    add(Util::reScaleSprite(ui::picture(picture, anchor::kBottom)), {360, topOf(panel_) + lift}, kBannerZ);
}

void GameResultDialog::addButton(Pic face, Txt caption, float x, Handler handler) {
    MenuItem* button =
        ui::button(face, ui::label(caption, 30), [this, handler] { (this->*handler)(); }, {0, 5});
    menu_->add(ui::anchored(button, anchor::kBottom), {x, 25});
}

float GameResultDialog::setStar(int stars) {
    const float top = panel_->height();
    for (int i = 0; i < kMaxStars; ++i) {
        // The x positions run 290, 360, 430, and the middle star sits 10 higher than its
        // neighbours.
        const Vec2 place{290 + 70 * i, top - (i == 1 ? 20 : 30)};
        Sprite* star =
            panel_->add(ui::picture(i < stars ? Pic::StarEarned : Pic::StarUnearned), place, kStarZ);
        if (stars > 0) setEffStar(star, place, kStarInterval * i);
    }
    return stars > 0 ? kStarInterval * kMaxStars : 0;
}

// Overrides the place that setStar gave the star and flies it back there. It stays hidden through
// the delay, or it would hang over the popup at ten times its size.
void GameResultDialog::setEffStar(Node* star, Vec2 place, float delay) {
    star->setPosition({360, panel_->height() + 300});
    star->setScale(10);
    star->setVisible(false);
    star->runAction(act::sequence({
        act::delay(delay),
        act::show(),
        act::together({act::moveTo(kStarFlight, place, ease::backOut), act::scaleTo(kStarFlight, 1)}),
        act::call([this] { runEffectVibrate(); }),
    }));
}

// The four steps add up to zero on both axes (-5 + 10 - 10 + 5 and 10 - 15 + 10 - 5), so the panel
// ends where it began. They take 0.08 seconds, well within the 0.4 between two landings, so one
// shake is over before the next begins.
void GameResultDialog::runEffectVibrate() {
    panel_->runAction(act::sequence({act::moveBy(kShakeStep, {-5, 10}), act::moveBy(kShakeStep, {10, -15}),
                                     act::moveBy(kShakeStep, {-10, 10}), act::moveBy(kShakeStep, {5, -5})}));
}
