// The messages that the session handles itself.

#include "Base/AppManager.h"
#include "Base/CommonDialog.h"
#include "Base/Progress.h"
#include "Base/Toast.h"
#include "Model/GameManager.h"
#include "Socket/OnlineSession.h"
#include "Socket/ServerMessages.h"
#include "engine/core/Log.h"

using engine::log;

namespace {

constexpr int kResumeAccepted = 0;
constexpr float kRefusalSeconds = 2;
constexpr float kNoticeSeconds = 3;

AppManager& app() {
    return *AppManager::getInstance();
}

}  // namespace

void OnlineSession::onProcessMessage(Message& message) {
    log("Check_network: cmd =%d", message.commandNumber());
    switch (message.getServerCommand()) {
        case ServerCommand::Login:
            return onLogin(message);
        case ServerCommand::Resume:
            return onResume(message);
        case ServerCommand::Money:
            return onUpdateMoney(message);
        case ServerCommand::Toast:
            return onServerToastMessage(message);
        case ServerCommand::MessageBox:
            return onServerMessage(message);
        // Commands not listed go to the current screen; without one they are dropped, as the
        // message has already left the queue.
        default:
            if (BaseScreen* screen = app().currentScreen()) screen->onProcessMsg(message);
    }
}

void OnlineSession::onLogin(Message& message) {
    const std::optional<LoginReply> reply = readLoginReply(message);
    // Without a readable reply nothing changes, and the login step stays as it was.
    if (!reply) return;
    Progress::hide();
    stopReconnecting();
    if (reply->refusal) {
        setLogin(Standing::None);
        Toast::show(reply->refusal->in(app().isVietnamese()), kRefusalSeconds);
    } else {
        becomeLoggedIn();
        PlayerModel& player = app().player();
        // The reply is applied first, so that the account is saved with its values.
        reply->applyTo(player);
        GameManager::Instance()->preferences().saveAccount(player);
    }
    log("Check_network: end onProcessLogin");
    // The screen hears the server's answer, even when `becomeLoggedIn` has found the connection
    // gone.
    if (BaseScreen* screen = app().currentScreen()) screen->onLoginSocket(!reply->refusal);
}

void OnlineSession::onResume(Message& message) {
    const std::optional<int> status = readStatus(message);
    if (!status) return;
    stopReconnecting();
    if (*status != kResumeAccepted) {
        Progress::hide();
        // `logout` does not set `socketState_` itself.
        socketState_ = SocketState::Idle;
        logout();
        log("Check_network: end onReconnect fail");
        return;
    }
    becomeLoggedIn();
    // If the connection has already ended, both lists are left for the next resume.
    if (mStateLoginSc != LoginStep::LoggedIn) return;
    // Sent without `keepForResend`, so the list does not grow while it is being walked; each copy
    // stays until `onSendMessage` removes it by id.
    for (const Message& kept : resendList_) sendMessage(kept.clone());
    // Emptying the member first lets `sendMessage` queue into it without disturbing this loop.
    for (Message& pending : std::exchange(pendingQueue_, {})) sendMessage(std::move(pending));
    log("Check_network: end onReconnect ok");
}

void OnlineSession::becomeLoggedIn() {
    // This has to come before the check below: after a login with the standing still at `None`,
    // `loseConnection` would give up instead of reconnecting.
    setLogin(Standing::LoggedIn);
    // `changeNetwork` compares later networks with this one.
    loginNetworkType_ = networkType_;
    // Replies wait their turn in the queue, so the news that their connection has ended can overtake them.
    if (socketState_ != SocketState::Connected) loseConnection(SocketErrorCode::ClosedByPeer);
}

void OnlineSession::onUpdateMoney(Message& message) {
    const std::optional<int> gold = readMoney(message);
    if (!gold) return;
    // The value replaces the gold held; it is not added to it.
    app().player().gold = *gold;
}

void OnlineSession::onServerToastMessage(Message& message) {
    if (const auto text = readServerText(message))
        Toast::show(text->in(app().isVietnamese()), kNoticeSeconds);
}

void OnlineSession::onServerMessage(Message& message) {
    if (const auto text = readServerText(message))
        CommonDialog1::create("Message", text->in(app().isVietnamese()), "Close")->show();
}
