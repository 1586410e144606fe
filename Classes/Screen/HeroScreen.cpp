/*
 * Runs the hero carousel and keeps the info panel in step with it. `shownHero_` is the page that
 * the panel, the previews and the purchases work on; `targetPage_` is a candidate that changes
 * while the content moves. When the scroll finishes, the candidate becomes the hero shown, is
 * saved as the current one if unlocked, and the panel is redrawn. `shownHero_` has to be set
 * before the layer is built, as the panel and the first offset read it.
 */
#include "Screen/HeroScreen.h"

#include "Base/AppManager.h"
#include "Base/Ui.h"
#include "FBHelper/AdvHelper.h"
#include "Model/GameManager.h"
#include "Play/Fighters/BaseHero.h"

using namespace engine;

namespace {

/// The dark that the background is drawn in, as under a veil of black at 100 of 255.
constexpr Color kShade{155, 155, 155};
constexpr int kCarouselZ = 1;
constexpr float kPageWidth = kDesignSize.width;
constexpr float kPageHeight = 700;
constexpr float kSnapSeconds = 0.3F;
constexpr int kSlowestGlide = 4;

struct Stance {
    float lift;
    float scale;
};
// Indexed by hero, as are the pages. The lift is added to the fighter's height of 115, so hero 5
// stands at 145, unscaled.
constexpr std::array<Stance, kHeroCount> kStances{
    {{0, 1.1F}, {-20, 1.1F}, {-20, 1.1F}, {-5, 1.1F}, {0, 1.1F}, {30, 1}, {20, 1.1F}}};

Vec2 offsetOfPage(int page) {
    return {-kPageWidth * static_cast<float>(page), 0};
}

/// A third of a page is enough to turn it, in the direction that the content has moved from `shownPage`.
int pageToSettleOn(float offsetX, int shownPage) {
    // From page 1, in page widths: an offset of -1.4 gives 0.67 + 1.4 = 2.07, so page 2, while
    // -1.3 gives 1.97 and stays on 1. Going back, -0.6 gives 0.33 + 0.6 = 0.93, so page 0. The
    // cast drops the fraction.
    const bool forward = offsetX < offsetOfPage(shownPage).x;
    const float lead = forward ? kPageWidth * 2 / 3 : kPageWidth / 3;
    return nearestHero(static_cast<int>((lead - offsetX) / kPageWidth));
}

}  // namespace

void HeroScreen::onCreateLayer(BaseLayer* /*layer*/) {
    shownHero_ = targetPage_ = GameManager::Instance()->currentHeroIndex();
    addBackground();
    addHeader(HeaderForm::heroes());
    addInfoPanel();
    // This starts the preview timer, which indexes `fighters_`. The wait is at least five seconds,
    // so `addCarousel` has filled the list by then.
    setInfoHero();
    addCarousel();
}

void HeroScreen::addBackground() {
    // Darkened in its own drawing rather than under a veil, which would cover the whole screen once more.
    add(ui::picture(Pic::ShopBackground), kScreenCentre)->setColor(kShade);
}

void HeroScreen::addCarousel() {
    auto* carousel = add(make<ScrollView>(Size{kPageWidth, kPageHeight}), {0, 515}, kCarouselZ);
    carousel->setDirection(ScrollView::Direction::Horizontal);
    carousel->setContentSize({kHeroCount * kPageWidth, kPageHeight});
    carousel->setContentOffset(offsetOfPage(shownHero_));
    carousel->setDelegate(this);

    // Pointers from an earlier layer must go, as the position in the list has to equal the hero's
    // index.
    fighters_.clear();
    for (int hero = 0; hero < kHeroCount; ++hero) {
        const float x = kPageWidth / 2 - offsetOfPage(hero).x;
        const auto [lift, scale] = kStances[hero];
        carousel->add(ui::picture(Pic::HeroPedestal), {x, 100});
        BaseHero* fighter = Util::reScaleSprite(BaseHero::createHero(Side::Left, false, hero, scale));
        fighters_.push_back(carousel->add(fighter, {x, 115 + lift}));
    }
}

void HeroScreen::onLayerCreated() {
    HeaderScreen::onLayerCreated();
    offerLevelUpTutorial();
}

void HeroScreen::onUpdate(float dt) {
    HeaderScreen::onUpdate(dt);
    moveSparkles(dt);
}

void HeroScreen::onDesTroyLayer() {
    HeaderScreen::onDesTroyLayer();
    AdvHelper::removeGiftDelegate(this);
    sparkles_.clear();
}

void HeroScreen::updateUI(Currency kind, Vec2 start) {
    HeaderScreen::updateUI(kind, start);
    setInfoHero();
    if (kind > Currency::None) aniadd(kind, start, currencyPic(kind));
}

void HeroScreen::scrollViewDidScroll(ScrollView* view) {
    // Measured from the page last settled on, so `shownHero_` must not change before the scroll
    // finishes.
    targetPage_ = pageToSettleOn(view->contentOffset().x, shownHero_);
    view->stopGlideAt(kSlowestGlide);
}

void HeroScreen::scrollViewFinishScroll(ScrollView* view) {
    if (targetPage_ != shownHero_) {
        shownHero_ = targetPage_;
        // A locked hero can be looked at and bought from the panel, but the saved choice stays as
        // it was.
        if (!GameManager::Instance()->getStateLockHero(shownHero_)) chooseShownHero();
        setInfoHero();
    }
    const Vec2 rest = offsetOfPage(shownHero_);
    if (view->contentOffset().x != rest.x) view->scrollTo(rest, kSnapSeconds);
}

void HeroScreen::chooseShownHero() const {
    GameManager::Instance()->setCurrHero(shownHero_);
    AppManager::getInstance()->player().setCurrHero(shownHero_);
}
