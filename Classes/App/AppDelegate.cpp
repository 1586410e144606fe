/*
 * Connects the engine's life cycle to the game. The launch hook installs the delegate; onLaunched
 * then makes the AppManager scene the running one and gives it, and the tutorial, functions that
 * build screens or reach the online session. The lower layers can open those screens without
 * including them, and nothing is built until a function is called.
 */
#include "App/AppDelegate.h"

#include "Base/AppManager.h"
#include "Base/DesignSpace.h"
#include "Model/SaveCheck.h"
#include "Play/PlayScreen.h"
#include "Play/Tutorial/TutorialManager.h"
#include "Screen/HeroScreen.h"
#include "Screen/MenuScreen.h"
#include "Screen/SelectMapScreen.h"
#include "Screen/SplashScreen.h"
#include "Socket/OnlineSession.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Keyboard.h"

using namespace engine;

void corvatide_start() {
    logTagged("main", "corvatide_start");
    Application::install(std::make_unique<AppDelegate>());
}

SurfaceAttributes AppDelegate::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::onLaunched() {
    // A view that exists already is kept; the design size and the frame rate are set in both
    // cases.
    if (!director().hasView()) director().createView("Corvatide", kDesignSize);
    director().setDesignSize(kDesignSize);
    director().setFrameInterval(1.F / 60);

    AppManager* app = AppManager::getInstance();
    director().runScene(app);
    app->setViewScale(director().viewScale());
    app->setFirstScreens(
        {.splash = [] { return SplashScreen::create(); }, .menu = [] { return MenuScreen::create(); }});
    TutorialManager::getInstance()->setDestinations({
        .map = [] { return SelectMapScreen::create(); },
        .heroes = [] { return HeroScreen::create(); },
        .tutorialBattle = [] { return PlayScreen::create(PlayScreen::kTutorialLevel); },
    });
    app->setOnline([]() -> OnlineLink& { return *OnlineSession::getInstance(); });
    // Has to come last: it calls the splash function at once, and an empty std::function throws
    // when called.
    app->startApp();
    return true;
}

void AppDelegate::onBackground() {
    director().stopAnimation();
    keyboard().hide();
}

void AppDelegate::onForeground() {
    director().startAnimation();
}

std::vector<std::string> AppDelegate::mendSave(engine::Store::Values& values) const {
    // The leading :: picks the free function; the bare name would find this member and call it
    // without end.
    return ::mendSave(values);
}
