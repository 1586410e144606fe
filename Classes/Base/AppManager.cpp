#include "Base/AppManager.h"

#include <utility>

#include "Base/DeviceHelper.h"
#include "Base/Sound.h"
#include "Base/Toast.h"
#include "Base/Util.h"
#include "FBHelper/AdvHelper.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "ParserData/Res.h"
#include "Screen/MenuScreen.h"
#include "Screen/SelectMapScreen.h"
#include "Screen/SplashScreen.h"
#include "engine/core/PerRun.h"
#include "engine/io/Store.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

/// A disk may refuse a write now and then; only one that keeps refusing is the player's business.
constexpr float kFailingSaveSeconds = 2;
constexpr float kFailingSaveToastSeconds = 4;
constexpr char kFailingSave[] = "Your progress cannot be saved. The game keeps trying.";
constexpr char kFailingSaveVietnamese[] = "Không thể lưu tiến trình. Trò chơi vẫn đang thử lại.";

}  // namespace

AppManager* AppManager::getInstance() {
    struct Instance {
        Ref<AppManager> app = make<AppManager>();
    };
    return perRun<Instance>().app;
}

void AppManager::startApp() {
    vietnamese_ = Util::isVn();
    Res::getInstance()->initRes(vietnamese_ ? Language::Vietnamese : Language::Default);
    getMemSetting();
    deviceId_ = DeviceHelper::getDeviceId();
    player_.initPlayer();
    GameManager::Instance()->loadDataGame(&player_);
    loadPlayer();
    AdvHelper::init();
    firstMenuVisit = true;
    switchScreen(SplashScreen::create());
}

void AppManager::finishSplash() {
    finishCurrentScreen();
    switchScreen(MenuScreen::create());
}

void AppManager::loadPlayer() {
    player_.userName = store().getString(keys::kUserName);
    player_.displayName = store().getString(keys::kDisplayName, "Player");
    player_.loginType = static_cast<LoginType>(store().getInt(keys::kLoginType));
    player_.loginState = store().getInt(keys::kLoginState);
    player_.setCurrHero(GameManager::Instance()->currentHeroIndex());
}

void AppManager::savePlayer() const {
    store().setString(keys::kUserName, player_.userName);
    store().setString(keys::kDisplayName, player_.displayName);
    store().setInt(keys::kLoginType, static_cast<int>(player_.loginType));
    store().setInt(keys::kLoginState, player_.loginState);
}

void AppManager::update(float dt) {
    ApplicationManager::update(dt);
    watchSaving(dt);
    updateStateSocket(dt);
    GameManager::Instance()->updateOnlineGift(dt);
    if (Label* label = manaLabel_; label && label->running()) updateManaCountdown(*label);
}

void AppManager::watchSaving(float dt) {
    if (!store().failing()) {
        failingSaveSeconds_ = 0;
        toldOfFailingSave_ = false;
        return;
    }
    failingSaveSeconds_ += dt;
    if (failingSaveSeconds_ < kFailingSaveSeconds || std::exchange(toldOfFailingSave_, true)) return;
    Toast::show(vietnamese_ ? kFailingSaveVietnamese : kFailingSave, kFailingSaveToastSeconds);
}

void AppManager::updateManaCountdown(Label& label) {
    const int seconds = GameManager::Instance()->getTimeCountMana();
    const bool counting = seconds >= 0;
    const bool stopped = !counting && label.visible();
    label.setVisible(counting);
    if (counting) label.setText(Util::convertTime(seconds));
    if (stopped || seconds == 0) updateUI();
}

void AppManager::setLabelMana(Label* label) {
    // In a slide the arriving screen registers before the leaving ones are torn down, so count them all.
    if (!manaLabel_ || manaLabel_->name() != label->name()) ++manaRegistrations_;
    manaLabel_ = label;
}

void AppManager::removeLabelMana() {
    if (manaRegistrations_ > 0) --manaRegistrations_;
    if (manaRegistrations_ == 0) manaLabel_ = nullptr;
}

int AppManager::getLevelGame() {
    return std::min(std::exchange(levelToReopen_, -1), kLevelCount - 1);
}

void AppManager::updateUI(Currency kind, Vec2 start) {
    if (BaseScreen* screen = currentScreen()) screen->updateUI(kind, start);
}

void AppManager::runEffectAdd(Currency kind, Vec2 start, Pic picture) {
    if (auto* menu = current<MenuScreen>()) menu->aniadd(kind, start, picture);
    if (auto* map = current<SelectMapScreen>()) map->aniadd(kind, start, picture);
}

void AppManager::onLoginGG(int status, const std::string& id, const std::string& name) {
    if (auto* menu = current<MenuScreen>()) menu->onloginGame(status, id, name);
}

void AppManager::backFromPlayToMenu() {
    const std::vector stack = screens();
    // Beneath the top one, nearest first.
    for (std::size_t below = stack.size(); below > 1; --below) {
        BaseScreen* screen = stack[below - 2];
        if (dynamic_cast<MenuScreen*>(screen)) break;
        finishScreen(screen);
    }
}
