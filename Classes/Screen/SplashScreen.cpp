/*
 * Runs the delay as an action on the layer itself, and when it ends finisSplash leaves what comes
 * next to AppManager.
 */
#include "Screen/SplashScreen.h"

#include "Base/AppManager.h"
#include "Base/DesignSpace.h"
#include "Base/MySprite.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kSplashSeconds = 2;

}  // namespace

void SplashScreen::onCreateLayer(BaseLayer* layer) {
    layer->add(MySprite::create(Pic::Splash), kScreenCentre);
    layer->runAction(act::after(kSplashSeconds, [this] { finisSplash(); }));
}

void SplashScreen::finisSplash() {
    AppManager::getInstance()->finishSplash();
}
