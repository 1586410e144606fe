/*
 * Keeps the stack of screens and carries out the changes between them. Requests go through inTurn,
 * which runs them one after another; push and pop then do the work. leaveCurrent turns the visible
 * layer into a departure, enter builds the next layer and, for a slide, records an arrival. update
 * moves both, and endDeparture takes a layer down once it is out. After a complete change current_
 * is the top of the stack, or null if the stack is empty.
 */
#include "Base/ApplicationManager.h"

#include <algorithm>
#include <ranges>

#include "Base/DesignSpace.h"
#include "Base/Toast.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"

using namespace engine;
using Entrance = BaseScreen::Entrance;

namespace {

constexpr float kSlideSeconds = 0.25F;
constexpr float kExitHintSeconds = 1.5F;

}  // namespace

ApplicationManager::ApplicationManager() {
    setSize(kDesignSize);
    scheduleUpdate();
}

ApplicationManager::~ApplicationManager() {
    // A layer's callbacks may hold its screen.
    for (BaseScreen* screen : screens_) screen->setLayer(nullptr);
    for (const Slide& slide : departures_) slide.screen->setLayer(nullptr);
}

void ApplicationManager::update(float dt) {
    // The layer that left in the last frame has been freed since, so what only it showed can go too.
    if (std::exchange(layerLeft_, false)) {
        Skeleton::forgetUnusedAssets();
        textures().removeUnused();
    }
    // Stepped as a change of its own, because an arriving or finished screen is told so from in
    // there and may ask for another change, which then waits its turn.
    if (isSliding()) inTurn([this, dt] { stepSlides(dt); });
    if (current_) current_->onUpdate(dt);
}

void ApplicationManager::switchScreen(BaseScreen* screen) {
    log("mysdk: ApplicationManager::switchScreen");
    switchScreenWithAni(screen, Entrance::Instant, true);
}

void ApplicationManager::switchScreenWithAni(BaseScreen* screen) {
    log("mysdk: ApplicationManager::switchScreenWithAni");
    switchScreenWithAni(screen, Entrance::Slide, true);
}

void ApplicationManager::switchScreenWithAni(BaseScreen* screen, Entrance entrance, bool callOnCreate) {
    if (screen) inTurn([=, this] { push(screen, entrance, callOnCreate); });
}

void ApplicationManager::bringScreen(BaseScreen* screen) {
    log("mysdk: ApplicationManager::bringScreen");
    // A screen already on the stack keeps its state: it is moved up without a second onCreate.
    const bool isNew = std::ranges::count(screens_, screen, &Ref<BaseScreen>::get) == 0;
    switchScreenWithAni(screen, isNew || screen->slides_ ? Entrance::Slide : Entrance::Instant, isNew);
}

void ApplicationManager::finishCurrentScreen() {
    log("mysdk: ApplicationManager::finishCurrentScreen");
    inTurn([this] { pop(); });
}

void ApplicationManager::finishScreen(BaseScreen* screen) {
    log("mysdk: ApplicationManager::finishScreen");
    inTurn([this, screen] {
        // Compared inside the queued change, not when asked, because an earlier change in the
        // queue may have altered which screen is current.
        if (screen == current_) {
            log("mysdk: ApplicationManager::finishCurrentScreen");
            pop();
        } else if (std::erase(screens_, screen) > 0) {
            endDeparture(screen);
            screen->onDestroy();
        }
    });
}

void ApplicationManager::finishOtherCurr() {
    const std::vector stack = screens_;
    // Beneath the top one, nearest first.
    for (std::size_t below = stack.size(); below > 1; --below) finishScreen(stack[below - 2]);
}

void ApplicationManager::removeScreen(BaseScreen* screen) {
    log("mysdk: ApplicationManager::removeScreencd ");
    inTurn([this, screen] {
        if (screen == current_) {
            pop();
        } else {
            std::erase(screens_, screen);
        }
    });
}

void ApplicationManager::onBackPress() {
    // An open popup takes the press even when it cannot be cancelled, so the screens beneath stay
    // put. Without one, the bottom screen is never popped, as two are needed.
    if (BaseDialog* dialog = topDialog()) {
        if (dialog->isCancelable()) removeDialog(dialog);
    } else if (screens_.size() >= 2 && screens_.back()->getStateBackPress() == 1) {
        finishCurrentScreen();
    }
}

void ApplicationManager::onShowHintExit() {
    Toast::show("Press back again to exit", kExitHintSeconds);
}

void ApplicationManager::finishApp() {
    director().end();
}

// The running change stays at the front until it returns. If a step of it asks for another, the
// queue grows from 1 to 2, the inner call returns at once, and the outer loop runs the new change
// afterwards. Popping the front before the call would let the inner request start in the middle.
void ApplicationManager::inTurn(std::function<void()> change) {
    changes_.push_back(std::move(change));
    if (changes_.size() > 1) return;
    for (; !changes_.empty(); changes_.pop_front()) changes_.front()();
}

void ApplicationManager::push(BaseScreen* screen, Entrance entrance, bool callOnCreate) {
    if (screen == current_) return;
    const bool slides = entrance != Entrance::Instant;
    leaveCurrent(slides, false);
    // If this screen's last layer is still on its way out, it is taken down before a new one is
    // built. For a screen finished a moment ago this also puts its onDestroy before the coming
    // onCreate.
    endDeparture(screen);
    std::erase(screens_, screen);
    screens_.emplace_back(screen);
    current_ = screen;
    if (callOnCreate) screen->onCreate();
    if (slides) screen->createAni();
    enter(screen, entrance);
}

void ApplicationManager::pop() {
    if (!current_) return;
    const bool slides = current_->slides_;
    leaveCurrent(slides, true);
    screens_.pop_back();
    current_ = nullptr;
    if (screens_.empty()) return;
    // After a quick change of mind, the returning screen's last layer is still on its way out.
    endDeparture(screens_.back());
    current_ = screens_.back();
    enter(current_, slides ? Entrance::Return : Entrance::Instant);
}

// Starts the way out from where the layer is now, so a screen left halfway through its arrival
// turns round without a jump. Dropping the arrival means that onLayerCreated is not called for
// that layer.
void ApplicationManager::leaveCurrent(bool slides, bool finishes) {
    if (!current_) return;
    if (!isShowpop()) director().input().touchCancelled();
    arrival_.reset();
    current_->live_ = false;
    current_->disableControl();
    departures_.push_back({.screen = current_,
                           .fromX = current_->getLayer()->x(),
                           .toX = -kDesignSize.width,
                           .finishesScreen = finishes});
    // Without a slide the departure is recorded and ended at once, so both ways share one
    // teardown.
    if (!slides) endDeparture(current_);
}

void ApplicationManager::enter(BaseScreen* screen, Entrance entrance) {
    BaseLayer* layer = screen->createLayer();
    screen->setLayer(layer);
    screen->live_ = true;
    screen->onCreateLayer(layer);
    addChild(layer);
    // A popup above keeps the input, so the new screen starts switched off; removing the last
    // popup enables it.
    isShowpop() ? screen->disableControl() : screen->enableControl();

    if (entrance == Entrance::Instant) {
        screen->onLayerCreated();
        return;
    }
    layer->stopAllActions();
    screen->onStartAniShow(entrance);
    // Read after onStartAniShow, which may place the layer. toX keeps its default of 0, the
    // resting place.
    arrival_ = {.screen = screen, .fromX = layer->x()};
}

void ApplicationManager::endDeparture(BaseScreen* screen) {
    const auto found = std::ranges::find(departures_, screen, [](auto& slide) { return slide.screen.get(); });
    if (found == departures_.end()) return;
    // The copy holds a reference to the screen until the end of this method. The entry is erased
    // first, so callbacks run by the teardown no longer find it.
    const Slide slide = *found;
    departures_.erase(found);
    if (slide.finishesScreen && screen->slides_) log("endAniFinish");
    removeChild(screen->getLayer());
    screen->setLayer(nullptr);
    layerLeft_ = true;
    if (slide.finishesScreen) screen->onDestroy();
}

bool ApplicationManager::Slide::advance(float dt) {
    // Fifteen frames of 1/60 second make 0.25, but the float sum may fall just short; the slack
    // saves a sixteenth step. On arrival toX is set exactly.
    constexpr float kRoundingSlack = 1e-5F;
    elapsed += dt;
    const bool arrived = elapsed + kRoundingSlack >= kSlideSeconds;
    screen->getLayer()->setX(arrived ? toX : lerp(fromX, toX, elapsed / kSlideSeconds));
    return arrived;
}

void ApplicationManager::stepSlides(float dt) {
    // Collected first, because endDeparture erases from departures_ and would upset the loop over
    // it.
    std::vector<BaseScreen*> gone;
    for (Slide& slide : departures_) {
        if (slide.advance(dt)) gone.push_back(slide.screen);
    }
    for (BaseScreen* screen : gone) endDeparture(screen);

    if (arrival_ && arrival_->advance(dt)) {
        arrival_.reset();
        current_->onLayerCreated();
    }
}
