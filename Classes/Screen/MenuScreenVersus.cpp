// The menu's way into a versus match: signing in, the stake, and a seat in the waiting room.

#include "Base/AppManager.h"
#include "Base/CommonDialog.h"
#include "Base/Progress.h"
#include "Base/TextFieldLayer.h"
#include "Base/Ui.h"
#include "FBHelper/DataLoader.h"
#include "FBHelper/FBHelper.h"
#include "FBHelper/FIRHelper.h"
#include "FBHelper/GameHelper.h"
#include "FBHelper/ServiceSettings.h"
#include "Model/GameManager.h"
#include "Model/MissionManager.h"
#include "Model/StoreKeys.h"
#include "Screen/MenuScreen.h"
#include "Socket/BetDia.h"
#include "Socket/ChooseLoginDia.h"
#include "Socket/HttpLogin.h"
#include "Socket/OnlineSession.h"
#include "Socket/SendData.h"
#include "Socket/ServerMessages.h"
#include "Socket/SocketHandler.h"
#include "Socket/VersusNotices.h"
#include "Socket/WaitScreen.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

using Update = AppManager::LoginVerdict::Update;

// The loginState that parserlogin stores once the service's answer has been read, and that
// checkGotopvp tests to skip the choice of account.
constexpr int kSignedIn = 1;
constexpr int kHostFieldZ = 30;

AppManager& app() {
    return *AppManager::getInstance();
}

GameManager::Versus& versus() {
    return GameManager::Instance()->versus;
}

bool isOnlineAllowed() {
    return FIRHelper::getInstance()->onlineSwitch == 1;
}

void showSpinner() {
    Progress::show(true, true);
}

// Serves both as the load failure callback and as the exit for a refused sign-in or an unreadable
// reply. It takes the spinner down itself, so callers return straight after it.
void failLogin() {
    Progress::hide();
    notices::show(notices::kLoginFailed);
}

/// Back closes the spinner, so the player may be in a battle by the time an answer comes. It is dropped then.
void askForMenu(const std::string& url, void (MenuScreen::*onAnswer)(const std::string&)) {
    // The answer goes to whichever MenuScreen is current when it arrives, so no pointer to the
    // asking screen is held during the request. The body becomes a std::string for the handler.
    DataLoader::loadData(url, {}, failLogin, [onAnswer](const char* body) {
        if (auto* menu = app().current<MenuScreen>()) (menu->*onAnswer)(body);
    });
}

}  // namespace

// Must run before joinTable, which reads the host out of hostField_.
void MenuScreen::addHostField() {
    std::string& host = SocketHandler::getInstance()->server.host;
    // `host` is a reference, so this changes the socket handler's own address. Its present value
    // is passed as the fallback for when no host has been stored.
    host = store().getString(keys::kServerHost, host);

    hostField_ = TextFieldLayer::create("ip soc ket", ui::kFontRegular, 30, {472, 63});
    hostField_->setBackgroundScale9Sprite(Pic::TextBoxBacking, {10, 10, 10, 10});
    add(ui::anchored(hostField_, anchor::kBottomLeft), {15, 1000}, kHostFieldZ);
    hostField_->setString(host);
    textFields_ = TextFieldManager::create(getLayer());
    textFields_->addTextField(hostField_);
    // Hidden, the box still holds the text set above, and joinTable takes the host from it.
    hostField_->setVisible(false);
}

// Clearing textFields_ also makes onTouchBegan decline touches from here on. Both pointers are
// dropped together, as they belong to the same layer's controls.
void MenuScreen::removeHostField() {
    if (textFields_) textFields_->requestRelease();
    textFields_ = nullptr;
    hostField_ = nullptr;
}

bool MenuScreen::onTouchBegan(const Touch& touch) {
    if (!textFields_) return false;
    textFields_->onTouch(touch.location);
    return true;
}

// A signed-in player skips the choice of account. The HTTP login then runs again if the online
// switch is on, and otherwise a plain network probe is enough. A new player picks an account
// service, whose answer comes back through onloginGame or onLoginFb and goes on to signIn.
void MenuScreen::checkGotopvp() {
    versus().onServer = false;
    if (app().player().loginState == kSignedIn) return isOnlineAllowed() ? loginhttp() : loginchecknetwork();

    const auto withGamesService = [this] {
        showSpinner();
        // Set before the login call, so that an answer arriving during that call is already
        // accepted by onloginGame.
        awaitsGamesLogin_ = true;
        GameHelper::login();
    };
    const auto withSocialNetwork = [this] {
        showSpinner();
        FBHelper::getInstance()->login(this);
    };
    ChooseLoginDia::create(withGamesService, withSocialNetwork)->show();
}

void MenuScreen::onloginGame(int status, const std::string& accountId, const std::string& displayName) {
    if (awaitsGamesLogin_) signIn(status, LoginType::GamesService, accountId, displayName);
}

void MenuScreen::onLoginFb(int status, const std::string& accountId, const std::string& /*second*/,
                           const std::string& displayName, const std::string& /*fourth*/) {
    // The network may answer after this screen has gone out of use, and such an answer must not
    // start a login.
    if (isLive()) signIn(status, LoginType::SocialNetwork, accountId, displayName);
}

// Both account services meet here. The identity is written to the player model first because
// loginhttp builds its URL from that model. The player does not count as signed in yet: loginState
// changes only when parserlogin accepts the service's reply.
void MenuScreen::signIn(int status, LoginType type, const std::string& accountId,
                        const std::string& displayName) {
    // Checked before the first write, so a failed sign-in leaves the player model as it was.
    if (status != kStatusOk) return failLogin();
    PlayerModel& player = app().player();
    player.userName = accountId;
    player.displayName = displayName;
    player.loginType = type;
    loginhttp();
}

void MenuScreen::loginhttp() {
    showSpinner();
    askForMenu(httpLoginUrl(app().player()), &MenuScreen::onLoginHttpReply);
}

// The whole reply is read before anything is stored, so an unreadable one returns false and
// changes nothing. The service's names and login type replace those that signIn put in.
bool MenuScreen::parserlogin(const std::string& text) {
    const std::optional<HttpLoginReply> reply = readHttpLoginReply(text);
    if (!reply) return false;
    PlayerModel& player = app().player();
    player.userName = reply->userName;
    player.displayName = reply->displayName;
    player.loginType = reply->loginType;
    player.loginState = kSignedIn;
    app().loginVerdict = reply->verdict;
    MissionManager::getInstance()->setInfoAchievement(AchievementType::LoggedIn, 1);
    // Saved after all the player fields above are set, so that the stored copy includes the new
    // login state.
    app().savePlayer();

    GameManager::Instance()->takeServerHoldings(
        {.gems = reply->gems, .gold = reply->gold, .wins = reply->wins, .losses = reply->losses});
    // Comes after takeServerHoldings, so that the refresh works with the gems and gold just
    // received.
    app().updateUI();
    return true;
}

// A ban ends the flow before any stake is offered, whatever the verdict says about updates.
void MenuScreen::onLoginHttpReply(const std::string& text) {
    if (!parserlogin(text)) return failLogin();
    Progress::hide();
    AppManager::LoginVerdict& verdict = app().loginVerdict;
    if (verdict.banned) return CommonDialog1::create("Login", "Your Account is locked!", "Close")->show();
    // Update::None leads to the stakes alone and Forced to the update box alone. Any other value
    // gives both, with the update box shown after the stakes.
    if (verdict.update != Update::Forced) {
        if (isOnlineAllowed()) verdict.allowOnline = false;
        showBet(false);
    }
    if (verdict.update != Update::None) showPopUpdate();
}

// Both buttons end in the same closing step, which quits the app only for a forced update. With an
// optional update the player can close the box and carry on to the stakes. The verdict is read
// when a button is tapped, not when the box is built.
void MenuScreen::showPopUpdate() {
    const auto close = [] {
        if (app().loginVerdict.update == Update::Forced) app().finishApp();
    };
    const auto update = [close] {
        GameHelper::openWeb(app().loginVerdict.updateLink);
        close();
    };
    auto* box = CommonDialog2::create("Update", "Pleaase update new version to continue", "Close", close,
                                      "Update", update);
    box->setIscancel(false);
    box->show();
}

// Any page that loads proves the connection, which is why onNetworkProbeOk ignores its text. A
// failed load ends in failLogin through askForMenu.
void MenuScreen::loginchecknetwork() {
    askForMenu(serviceSettings().probePage, &MenuScreen::onNetworkProbeOk);
}

void MenuScreen::onNetworkProbeOk(const std::string& /*page*/) {
    Progress::hide();
    showBet(false);
}

// The mode is kept in the shared versus state and also captured by the dialog's callback, so the
// choice is handled in the mode in which it was offered.
void MenuScreen::showBet(bool onServer) {
    versus().onServer = onServer;
    BetDia::create([this, onServer](int stake, int index) { onBetChosen(onServer, stake, index); })->show();
}

// The stake is stored only once the player can pay it: with 499 gold, a stake of 500 gives the
// notice and leaves versus().stake alone. Having exactly the stake is enough. Without the server,
// the match also needs at least one recorded opponent.
void MenuScreen::onBetChosen(bool onServer, int stake, int index) {
    if (!isLive()) return;
    if (GameManager::Instance()->getGold() < stake) return notices::show(notices::kNotEnoughGold);
    versus().stake = stake;
    if (onServer) return joinTable(index);

    Progress::hide();
    if (GameManager::Instance()->recordedOpponents().empty()) return notices::show(notices::kNoOpponents);
    app().switchScreenWithAni(WaitScreen::create());
}

// With a session in place, this sends the index of the stake, not its amount; the amount comes
// back in the join reply. Without one, the index is not kept: the socket login starts,
// onLoginSocket opens the stakes again, and the second choice reaches the send.
void MenuScreen::joinTable(int stakeIndex) {
    using enum OnlineSession::LoginStep;
    showSpinner();
    if (const auto step = OnlineSession::getInstance()->loginStep(); step == LoggedIn || step == MustResume) {
        return app().sendMessage(SendData::createMsgJoinRandom(stakeIndex), true);
    }
    // A successful login offers the stakes again, and that choice then joins.
    const std::string host = hostField_->getString();
    // The handler gets the typed host before startSocket runs, so that the login uses it. The
    // preferences keep it as well.
    SocketHandler::getInstance()->server.host = host;
    GameManager::Instance()->preferences().setServerHost(host);
    app().startSocket(ConnectPurpose::Login);
}

// The second half of joinTable's login path. Offering the stakes with onServer true brings the
// next choice back to joinTable.
void MenuScreen::onLoginSocket(bool accepted) {
    if (!accepted) return failLogin();
    Progress::hide();
    showBet(true);
}

void MenuScreen::onProcessMsg(Message& message) {
    if (message.getServerCommand() == ServerCommand::JoinTable) onJoinTB(message);
}

// A readable reply sets the match state even when it is not the player's own, but only an own
// reply goes on to the waiting room.
void MenuScreen::onJoinTB(Message& message) {
    const auto reply = readJoinTableReply(message, app().player().userName);
    if (!reply) return;
    Progress::hide();
    versus().state = reply->refusal ? MatchState::None : MatchState::Joined;
    if (reply->refusal) notices::show(*reply->refusal);
    if (!reply->isOwn) return;

    // The server's stake replaces the one chosen in the dialog, so both sides work with the same
    // amount.
    versus().stake = reply->stake;
    if (reply->rival) {
        // Someone already sits at the table, so the state moves on from Joined, and the rival's
        // details are in place before the waiting room is created.
        versus().state = MatchState::RivalSeated;
        reply->rival->applyTo(app().rival());
    } else {
        app().rival().loginType = LoginType::GamesService;
    }
    app().switchScreenWithAni(WaitScreen::create());
}
