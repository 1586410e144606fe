// Finding a rival, recorded or at the game server's table, and starting the battle.

#include "Base/AppManager.h"
#include "Model/Counters.h"
#include "Model/GameManager.h"
#include "Play/PlayScreen.h"
#include "Socket/ServerMessages.h"
#include "Socket/VersusNotices.h"
#include "Socket/WaitScreen.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr float kShortestSearch = 4;
constexpr float kLongestSearch = 10;
constexpr float kCountdownSeconds = 3;
// The player's and the rival's: `onReady` waits for both.
constexpr int kSeats = 2;
/// A rival is never too poor for the stake, and may have this many times as much.
constexpr long long kRichestRival = 5;

GameManager::Versus& versus() {
    return GameManager::Instance()->versus;
}

AppManager& app() {
    return *AppManager::getInstance();
}

/// A rival always agrees to two rematches, and may agree to two more.
bool staysFor(int rematch) {
    // A number is drawn for the third and fourth rematch only. From the fifth on the answer is no.
    return rematch <= 2 || (rematch <= 4 && ruleRandom().between(0, 10) <= 4);
}

}  // namespace

void WaitScreen::onLayerCreated() {
    BaseScreen::onLayerCreated();
    if (!versus().onServer) {
        // Reads and clears the request in one step, so one request leads to one rematch offer. On
        // the server there is no search: without a seated rival the screen waits for `onJoinTB`.
        std::exchange(versus().rivalAgain, false) ? offerSameRival() : aniFillAuto();
    } else if (versus().state == MatchState::RivalSeated) {
        fillPlayer();
    }
}

void WaitScreen::offerSameRival() {
    if (staysFor(++countAutoPlay)) return setinfohero();
    forgetRival();
    aniFillAuto();
}

// Clearing the name is enough to empty the seat. The other fields, gold among them, stay until
// something overwrites them.
void WaitScreen::forgetRival() {
    app().rival().userName.clear();
    setinfohero();
}

void WaitScreen::after(float seconds, void (WaitScreen::*step)()) {
    // Keeps at most one step pending, so an earlier search or countdown cannot fire after a newer
    // one has been set.
    timeline_->stopAllActions();
    // The layer's actions still run while it slides away.
    timeline_->runAction(act::after(seconds, [this, step] {
        if (isLive()) (this->*step)();
    }));
}

void WaitScreen::aniFillAuto() {
    after(ruleRandom().real(kShortestSearch, kLongestSearch), &WaitScreen::fillPlayer);
}

// Without the server this seats a recorded rival and starts the countdown, or leaves if there is
// none. With the server the rival's data is already in the model, and only the redraw remains.
void WaitScreen::fillPlayer() {
    if (!versus().onServer) {
        if (!seatRecordedRival()) return leave(notices::kNoOpponents);
        after(kCountdownSeconds, &WaitScreen::startBattle);
    }
    setinfohero();
}

bool WaitScreen::seatRecordedRival() {
    const UserClient* user = GameManager::Instance()->nextUser();
    const DataPlayConfig* record = GameManager::Instance()->findDataforplayonline();
    // Checked before the first write, so a failure leaves the rival's model as it was.
    if (!user || !record) return false;

    PlayerModel& rival = app().rival();
    rival.userName = user->fbid;
    rival.displayName = user->username;
    rival.loginType = LoginType::SocialNetwork;
    rival.recordedPlay = record;
    rival.slots = record->slots;
    rival.setHero(record->hero, record->heroLevel, record->heroRank);
    const int stake = versus().stake;
    // Gold that already covers the stake is kept. Otherwise a stake of 500 gives between 500 and
    // 2,500. `kRichestRival` is a `long long` so that the product cannot overflow an int before
    // `saturate` narrows it: a stake of 1,000,000,000 makes 5,000,000,000.
    if (rival.gold < stake) rival.gold = ruleRandom().between(stake, saturate(kRichestRival * stake));
    return true;
}

void WaitScreen::startBattle() {
    PlayScreen* battle = PlayScreen::createOnlne();
    if (!battle) return leave(notices::kNotEnoughGold);
    // Done before the switch, so the battle knows its waiting room by the time it is shown.
    battle->setWaitingRoom(this);
    app().switchScreenWithAni(battle);
}

void WaitScreen::leave(const char* reason) {
    notices::show(reason);
    finish();
}

void WaitScreen::onProcessMsg(Message& message) {
    switch (message.getServerCommand()) {
        case ServerCommand::JoinTable:
            return onJoinTB(message);
        case ServerCommand::LeaveTable:
            return onLeftTB(message);
        case ServerCommand::Ready:
            return onReady();
        default:
            return;
    }
}

void WaitScreen::onJoinTB(Message& message) {
    const auto reply = readJoinTableReply(message, app().player().userName);
    if (!reply || reply->isOwn) return;
    if (reply->refusal) return notices::show(*reply->refusal);
    // `rival` is set here, because `readJoinTableReply` leaves it empty only for refusals and the
    // player's own join, both handled above.
    reply->rival->applyTo(app().rival());
    setinfohero();
}

void WaitScreen::onLeftTB(Message& message) {
    const auto user = readUserName(message);
    if (!user) return;
    // Whoever left, a countdown under way must not go on to its next step.
    timeline_->stopAllActions();
    if (*user == app().player().userName) return finish();
    // A rival may leave without ever having been ready.
    readyCount_ = std::max(readyCount_ - 1, 0);
    forgetRival();
}

void WaitScreen::onReady() {
    // Equality makes the second report start the countdown, and a third does not restart it. If
    // one side leaves, the count drops from 2 to 1 and the next report starts it again.
    if (++readyCount_ == kSeats) after(kCountdownSeconds, &WaitScreen::fillPlayer);
}

void WaitScreen::onStartGame(Message& message) {
    // An empty optional is unequal to 1, so a damaged message is ignored just like any other
    // status.
    if (readStatus(message) != 1) return;
    readyCount_ = 0;
    versus().rivalAgain = false;
    startBattle();
}
