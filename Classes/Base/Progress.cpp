/*
 * Keeps at most one busy popup among `AppManager`'s dialogs. `show` finds the live spinner or
 * creates one, stamps the time and adds only a new one; a timer inside the spinner compares that
 * stamp with the clock and dismisses it. The static calls share one weak reference, through which
 * `hide` finds the spinner again.
 */
#include "Base/Progress.h"

#include "Base/AppManager.h"
#include "Base/DesignSpace.h"
#include "Base/MySprite.h"
#include "Base/Util.h"
#include "engine/actions/Actions.h"
#include "engine/core/PerRun.h"

using namespace engine;

namespace {

constexpr Color kBackdrop{0, 0, 0, 120};
constexpr float kScale = 47.F / 60;
constexpr float kFrameSeconds = 0.04F;
constexpr float kCheckSeconds = 0.1F;
constexpr std::int64_t kPatienceMs = 20000;

Weak<Progress>& instance() {
    return perRun<Weak<Progress>>();
}

/// Widens the axis that the view squeezes, so that the spinner stays round.
Vec2 spinnerScale(Vec2 view) {
    // With a view scale of (0.8, 1) the factor is (1.25, 1), so both axes come out equal on the
    // screen.
    return (view.x < view.y ? Vec2(view.y / view.x, 1) : Vec2(1, view.x / view.y)) * kScale;
}

}  // namespace

Progress* Progress::create() {
    auto* progress = make<Progress>();
    progress->init();
    return progress;
}

void Progress::init() {
    addChild(make<ColorLayer>(kBackdrop));

    const std::vector frames = Util::getlistFrame(Pic::Spinner, 3, 3, 120, 120);
    Sprite* spinner = add(make<Sprite>(frames.front()), kScreenCentre);
    spinner->setScale(spinnerScale(AppManager::getInstance()->viewScale()));
    // The sheet holds a quarter of a turn.
    const auto turn = [spinner] {
        spinner->setRotation(std::trunc(spinner->rotation()) + 90);
        // After a quarter turn the sprite's own axes have changed places on the screen, so the
        // widening has to move to the other one.
        spinner->setScale({spinner->scale().y, spinner->scale().x});
    };
    spinner->runAction(act::forever(act::sequence({act::animate(frames, kFrameSeconds), act::call(turn)})));

    schedule("patience", kCheckSeconds, [this](float) {
        const std::int64_t now = Util::systemCurrentMilisecond();
        // A clock set back must not leave the player waiting for it to catch up.
        lastShownMs_ = std::min(lastShownMs_, now);
        if (now - lastShownMs_ > kPatienceMs) dismiss();
    });
}

void Progress::show(bool /*unused*/, bool dim) {
    Progress* progress = isShow() ? getInstance() : create();
    // Stamped before the dialog is added: with the stamp still at 0, the first patience check
    // would dismiss it.
    progress->lastShownMs_ = Util::systemCurrentMilisecond();
    if (isShow()) return;
    instance() = progress;
    AppManager::getInstance()->addDialog(progress, dim, true);
}

void Progress::hide() {
    if (Progress* progress = getInstance()) AppManager::getInstance()->removeDialog(progress);
}

Progress* Progress::getInstance() {
    Progress* progress = instance();
    // A spinner that has left the scene counts as none, so the next `show` builds a new one.
    return progress && progress->running() ? progress : nullptr;
}
