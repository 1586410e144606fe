/*
 * Starts the game and keeps its per-frame work going on top of the screen stacks. startApp loads
 * language, player and game data, starts the downloads and shows the splash; finishSplash later
 * swaps that for the menu. From then on update drives the slides and the current screen first,
 * then the watch on saving, the online session, the gift timer and the mana countdown. Calls meant
 * for the visible screen are passed to it and dropped when there is none.
 */
#include "Base/AppManager.h"

#include <utility>

#include "Base/DeviceHelper.h"
#include "Base/Sound.h"
#include "Base/Toast.h"
#include "Base/Util.h"
#include "FBHelper/AdvHelper.h"
#include "FBHelper/ApiManager.h"
#include "FBHelper/DataLoader.h"
#include "FBHelper/FIRHelper.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "ParserData/ParserJson.h"
#include "ParserData/Res.h"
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

namespace {

/// What the service may hold newer than the assets: the recorded opponents, the fighters' and levels'
/// files, and the gift codes. The game data decides what is wanted; this starts the transfers.
void startDownloads() {
    if (const std::string url = GameManager::opponentsAddress(); !url.empty()) {
        // Serves two cases: it is handed to the loader, and it also runs when the text arrived but
        // takeRecordedOpponents turned it down. An empty address skips both.
        const auto readBuiltIn = [] { GameManager::Instance()->readBuiltInOpponents(); };
        DataLoader::loadData(url, {}, readBuiltIn, [readBuiltIn](std::string_view text) {
            if (!GameManager::Instance()->takeRecordedOpponents(ParserJson::parseronlineauto(text)))
                readBuiltIn();
        });
    }
    ApiManager::getDataPlay();
    FIRHelper::getInstance()->getGiftCode();
}

}  // namespace

ApplicationManager* ApplicationManager::getInstance() {
    return AppManager::getInstance();
}

void AppManager::startApp() {
    vietnamese_ = Util::isVn();
    Res::getInstance()->initRes(vietnamese_ ? Language::Vietnamese : Language::Default);
    getMemSetting();
    deviceId_ = DeviceHelper::getDeviceId();
    player_.initPlayer();
    GameManager::Instance()->loadDataGame(&player_);
    startDownloads();
    // Comes after loadDataGame, because it takes the current hero's index from GameManager.
    loadPlayer();
    AdvHelper::init();
    firstMenuVisit = true;
    switchScreen(firstScreens_.splash());
}

void AppManager::finishSplash() {
    // The splash must go before the menu comes: finishCurrentScreen pops whatever is on top, so in
    // the other order it would take the menu away.
    finishCurrentScreen();
    switchScreen(firstScreens_.menu());
}

void AppManager::loadPlayer() {
    player_.userName = store().getString(keys::kUserName);
    player_.displayName = store().getString(keys::kDisplayName, "Player");
    player_.loginType = static_cast<LoginType>(store().getInt(keys::kLoginType));
    player_.loginState = store().getInt(keys::kLoginState);
    player_.setCurrHero(GameManager::Instance()->currentHeroIndex());
}

void AppManager::savePlayer() const {
    GameManager::Instance()->preferences().saveSignIn(player_);
}

void AppManager::update(float dt) {
    ApplicationManager::update(dt);
    watchSaving(dt);
    updateStateSocket(dt);
    GameManager::Instance()->updateOnlineGift(dt);
    // The label is held weakly, so one that went with its layer reads as null here and is skipped.
    if (Label* label = manaLabel_; label && label->running()) updateManaCountdown(*label);
}

// Counts one unbroken stretch of failure: 1.9 seconds of failing followed by a single good frame
// starts again from 0. The good frame also clears the flag, so a later stretch is reported anew.
void AppManager::watchSaving(float dt) {
    if (!store().failing()) {
        failingSaveSeconds_ = 0;
        toldOfFailingSave_ = false;
        return;
    }
    failingSaveSeconds_ += dt;
    // The order of the two tests matters: the flag is set only once the time is up, so the first
    // frame past the limit shows the toast and the following ones return.
    if (failingSaveSeconds_ < kFailingSaveSeconds || std::exchange(toldOfFailingSave_, true)) return;
    Toast::show(vietnamese_ ? kFailingSaveVietnamese : kFailingSave, kFailingSaveToastSeconds);
}

// A negative time means that nothing is counting. The label's own visibility serves as the memory
// of the last frame, so it must be read before setVisible overwrites it. Going from 5 to -1 hides
// the label and refreshes the screen once; at 0 the label still shows and the screen is refreshed
// too.
void AppManager::updateManaCountdown(Label& label) {
    const int seconds = GameManager::Instance()->getTimeCountMana();
    const bool counting = seconds >= 0;
    const bool stopped = !counting && label.visible();
    label.setVisible(counting);
    if (counting) label.setText(Util::convertTime(seconds));
    if (stopped || seconds == 0) updateUI();
}

// Example of a slide: the old screen's label counts 1, the arriving one makes it 2, and the old
// screen's removal brings it back to 1, so the new label stays. A label with the same name as the
// current one replaces it without being counted.
void AppManager::setLabelMana(Label* label) {
    // In a slide the arriving screen registers before the leaving ones are torn down, so count them all.
    if (!manaLabel_ || manaLabel_->name() != label->name()) ++manaRegistrations_;
    manaLabel_ = label;
}

void AppManager::removeLabelMana() {
    // The guard keeps an unpaired removal from pushing the count below zero, which would upset
    // later pairs.
    if (manaRegistrations_ > 0) --manaRegistrations_;
    if (manaRegistrations_ == 0) manaLabel_ = nullptr;
}

int AppManager::getLevelGame() {
    // The cap turns a level of kLevelCount or more into the last index, while -1 passes through
    // unchanged as "none".
    return std::min(std::exchange(levelToReopen_, -1), kLevelCount - 1);
}

void AppManager::updateUI(Currency kind, Vec2 start) {
    if (BaseScreen* screen = currentScreen()) screen->updateUI(kind, start);
}

void AppManager::runEffectAdd(Currency kind, Vec2 start, Pic picture) {
    if (BaseScreen* screen = currentScreen()) screen->runEffectAdd(kind, start, picture);
}

void AppManager::onLoginGG(int status, const std::string& id, const std::string& name) {
    if (BaseScreen* screen = currentScreen()) screen->onloginGame(status, id, name);
}

void AppManager::backFromPlayToMenu() {
    // A copy, since finishScreen takes screens off the real stack during the loop. With menu, map,
    // briefing and play on it, the loop finishes briefing, then map, and stops at the menu; play
    // on top is left alone.
    const std::vector stack = screens();
    // Beneath the top one, nearest first.
    for (std::size_t below = stack.size(); below > 1; --below) {
        BaseScreen* screen = stack[below - 2];
        if (screen->isMainMenu()) break;
        finishScreen(screen);
    }
}
