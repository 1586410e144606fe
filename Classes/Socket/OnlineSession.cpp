/*
 * Drives the connection from the game thread and decides what becomes of each outgoing message.
 * Received messages wait in a queue behind `receiveMutex_`, and the socket's other events are
 * passed on with `runOnGameThread`. `updateStateSocket` runs the timers and then takes one
 * message. When a logged-in player loses the connection, `_flagReconnect` is set; once it runs
 * out, `reconnect` sends a ping, `sendMessage` opens the socket, and `greetServer` asks the server
 * to resume.
 */
#include "Socket/OnlineSession.h"

#include <algorithm>

#include "Base/AppManager.h"
#include "Socket/SendData.h"
#include "Socket/SocketHandler.h"
#include "engine/core/GameThread.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

using engine::log;

namespace {

constexpr int kMostReconnects = 6;
constexpr float kSlowReconnectSeconds = 3;

/// Counts a running timer down, and says whether that was its end.
bool expires(float& secondsLeft, float dt) {
    // Stopping at exactly 0 turns the timer off: 0.02 left and a frame of 0.03 give 0, not -0.01.
    // Callers check for a running timer first, since one already at 0 would count as expired.
    secondsLeft = std::max(secondsLeft - dt, 0.F);
    return secondsLeft == 0;
}

}  // namespace

OnlineSession* OnlineSession::getInstance() {
    return &engine::perRun<OnlineSession>();
}

OnlineSession::OnlineSession() : socket_(*SocketHandler::getInstance(this)) {}

// This ends the socket's threads. What they have left for the game thread is dropped as the engine stops.
OnlineSession::~OnlineSession() {
    socket_.setDelegate(nullptr);
}

void OnlineSession::updateStateSocket(float dt) {
    if (_flagReconnect > 0) {
        if (expires(_flagReconnect, dt)) reconnect();
    } else if (disconnectDelay_ > 0 && expires(disconnectDelay_, dt)) {
        log("Check_network: onDisconnect(-1000)");
        loseConnection(SocketErrorCode::Overdue);
    }

    if (std::optional<Message> message = takeReceived()) {
        noteMessage();
        onProcessMessage(*message);
    } else if (mStateLoginSc == LoginStep::LoggedIn) {
        watchSilence(dt);
    }
}

// The lock ends with this call, so the message is handled without holding up the receiver.
std::optional<Message> OnlineSession::takeReceived() {
    const std::lock_guard lock(receiveMutex_);
    if (receiveQueue_.empty()) return std::nullopt;
    Message oldest = std::move(receiveQueue_.front());
    receiveQueue_.pop_front();
    receivedBytes_ -= oldest.getBuffer().getData().size();
    return oldest;
}

void OnlineSession::reconnect() {
    // Calls one to six each try for a connection; the seventh gives up and logs out, which also
    // sets the count back to 0.
    if (++reconnectCount_ > kMostReconnects) {
        socketState_ = SocketState::Idle;
        logout();
        log("Check_network: out_game not try reconnect");
        return;
    }
    log("Check_network: reconnect %d", reconnectCount_);
    // Having something to send is what opens a connection.
    sendMessage(SendData::createMsgPing());
}

void OnlineSession::startSocket(ConnectPurpose purpose) {
    if (socketState_ != SocketState::Idle) {
        log("Check_network: startSocket shutdown befor start");
        socket_.shutdown();
    }
    socketState_ = SocketState::Connecting;
    purpose_ = purpose;
    socket_.start();
}

void OnlineSession::sendMessage(Message message, bool keepForResend) {
    const bool connected = socketState_ == SocketState::Connected;
    if (connected && mStateLoginSc == LoginStep::LoggedIn) {
        // The copy has the same id, by which `onSendMessage` finds and removes it once the
        // original has left.
        if (keepForResend) keep(message.clone(), true, 1);
        socket_.sendMessage(std::move(message));
    } else if (isResuming()) {
        keep(std::move(message), keepForResend, connected ? 2 : 3);
        // An attempt already under way is left alone; only an idle socket is started.
        if (socketState_ == SocketState::Idle) startSocket(ConnectPurpose::Login);
    } else {
        log("Check_network: sendMessage unknow %d: cmd = %d", connected ? 1 : 2, message.commandNumber());
    }
}

void OnlineSession::keep(Message message, bool forResend, int logNumber) {
    if (forResend) log("Check_network: resend%d id = %d", logNumber, message.getId());
    (forResend ? resendList_ : pendingQueue_).push_back(std::move(message));
}

void OnlineSession::logout() {
    // `resendList_` is left as it is; `clearResend` empties it.
    pendingQueue_.clear();
    stopReconnecting();
    loginNetworkType_ = kNoReport;
    // With the standing at `None`, a later report of the socket's end does not start a reconnect.
    setLogin(Standing::None);
    socket_.shutdown();
}

void OnlineSession::setLogin(Standing standing) {
    // Indexed by `Standing`, so the two must keep the same order.
    constexpr std::array kSteps{LoginStep::NotLoggedIn, LoginStep::LoggedIn, LoginStep::MustResume};
    mStatePreLoginSc = standing;
    mStateLoginSc = kSteps[static_cast<std::size_t>(standing)];
}

void OnlineSession::stopReconnecting() {
    reconnectCount_ = 0;
    _flagReconnect = 0;
    disconnectDelay_ = 0;
}

void OnlineSession::onConnectOk() {
    engine::runOnGameThread([this] { greetServer(); });
}

void OnlineSession::greetServer() {
    log("Check_network: onConnectOk");
    socketState_ = SocketState::Connected;
    AppManager& app = *AppManager::getInstance();
    const PlayerModel& player = app.player();
    if (purpose_ == ConnectPurpose::Pass) {
        log("Check_network: onConnectOk SC_FOR_PASS");
    } else if (mStateLoginSc == LoginStep::NotLoggedIn) {
        log("Check_network: onConnectOk SC_FOR_LOGIN SC_LOGIN_NOT");
        // The step moves on but the standing does not, so what `sendMessage` is given meanwhile is
        // dropped during a login and held during a resume.
        mStateLoginSc = LoginStep::LoginSent;
        SendData::login(player.loginType, player.userName, "", app.deviceId());
    } else if (mStateLoginSc == LoginStep::MustResume) {
        log("Check_network: onConnectOk SC_FOR_LOGIN send reconnect");
        mStateLoginSc = LoginStep::ResumeSent;
        SendData::reConnect(player.userName, player.password);
    } else {
        log("Check_network::onConnectOk:mStateLoginSc=%d; mStatePreLoginSc=%d",
            static_cast<int>(mStateLoginSc), static_cast<int>(mStatePreLoginSc));
    }
}

bool OnlineSession::onReceiverMessage(Message message) {
    const std::lock_guard lock(receiveMutex_);
    const std::size_t size = message.getBuffer().getData().size();
    // Subtracting avoids overflow in a sum, and cannot wrap because `receivedBytes_` never passes
    // the limit. With 4,194,000 bytes waiting, 304 more fit and 305 do not.
    if (receiveQueue_.size() >= kMostWaitingMessages || size > kMostWaitingBytes - receivedBytes_) {
        // What a flooding server has sent is not worth the frames that handing it out would take.
        receiveQueue_.clear();
        receivedBytes_ = 0;
        return false;
    }
    receivedBytes_ += size;
    receiveQueue_.push_back(std::move(message));
    return true;
}

void OnlineSession::onSendMessage(bool sent, const Message& message) {
    if (!sent) return;
    // Only the id is captured, as the message is a reference that need not outlive this call.
    engine::runOnGameThread([this, id = message.getId()] {
        const auto copy = std::ranges::find(resendList_, id, &Message::getId);
        if (copy == resendList_.end()) return;
        resendList_.erase(copy);
        log("Check_network: resend del id = %d", id);
    });
}

void OnlineSession::onDisconnect(SocketErrorCode code) {
    engine::runOnGameThread([this, code] { loseConnection(code); });
}

void OnlineSession::loseConnection(SocketErrorCode code) {
    log("Check_network: onDisconnect = %d", static_cast<int>(code));
    socketState_ = SocketState::Idle;
    disconnectDelay_ = 0;
    if (mStatePreLoginSc == Standing::None) {
        setLogin(Standing::None);
        _flagReconnect = 0;
        log("Check_network: onDisconnect not");
        return;
    }
    log("Check_network: onDisconnect %s resume", isResuming() ? "continue" : "new");
    // This has to come before `setLogin`, which makes `isResuming` true. A first loss waits 0.1
    // seconds, a failed resume 3.
    _flagReconnect = isResuming() ? kSlowReconnectSeconds : kQuickReconnectSeconds;
    setLogin(Standing::Resuming);
}
