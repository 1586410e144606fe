#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "Base/OnlineLink.h"
#include "Socket/SocketDelegate.h"

class SocketHandler;

enum class ConnectPurpose { Login, Pass };

/// Keeps the player logged in to the game server: logs in or resumes whenever a connection opens, holds
/// messages back while it resumes, watches for silence and for a change of network, and hands each received
/// message to whoever handles it. Game thread only, but for `onChangeNetwork` and the socket's events.
class OnlineSession final : public SocketDelegate, public OnlineLink {
public:
    enum class SocketState { Idle, Connected, Connecting };
    enum class LoginStep { NotLoggedIn, LoggedIn, MustResume, LoginSent, ResumeSent };

    static OnlineSession* getInstance();
    OnlineSession();
    ~OnlineSession();

    SocketState socketState() const { return socketState_; }
    LoginStep loginStep() const { return mStateLoginSc; }

    // Connecting, sending and resuming (OnlineSession.cpp).

    /// The step of each frame. It handles at most one received message.
    void updateStateSocket(float dt) override;
    void startSocket(ConnectPurpose purpose) override;
    /// Sends the message, keeps it until a resume has succeeded, or drops it when the player is logged out.
    /// With `keepForResend` it is sent again after each resume, until it is known to have left.
    void sendMessage(Message message, bool keepForResend = false) override;
    void logout() override;
    void clearResend() override { resendList_.clear(); }

    void onConnectOk() override;
    bool onReceiverMessage(Message message) override;
    void onSendMessage(bool sent, const Message& message) override;
    void onDisconnect(SocketErrorCode code) override;

    // Silence and the device's network (OnlineSessionNetwork.cpp).

    /// A type below 1 means no network.
    void onChangeNetwork(int type) override;
    /// Replaces a connection that seems dead.
    void changeConnection() override;
    /// Closes a connection that has been silent for too long; before that it does nothing.
    void onLongToRcv() override;

private:
    /// Unlike the login step, this stays at `Resuming` for the whole of a resume.
    enum class Standing { None, LoggedIn, Resuming };
    /// After a network report that changed nothing, the server must be heard from while the probe is armed.
    enum class Probe { Off, Started, Armed };

    static constexpr int kNoReport = -1;
    /// Received messages wait at most this many, and this many bytes of payload, for the game to take them
    /// at one a frame. A server that sends more is cut off.
    static constexpr std::size_t kMostWaitingMessages = 256;
    static constexpr std::size_t kMostWaitingBytes = std::size_t{4} << 20;
    static constexpr float kQuickReconnectSeconds = 0.1F;

    // OnlineSession.cpp
    void setLogin(Standing standing);
    bool isResuming() const { return mStatePreLoginSc == Standing::Resuming; }
    void stopReconnecting();
    void reconnect();
    void greetServer();
    void loseConnection(SocketErrorCode code);
    void keep(Message message, bool forResend, int logNumber);
    std::optional<Message> takeReceived();

    // OnlineSessionNetwork.cpp
    void noteMessage();
    void watchSilence(float dt);
    void changeNetwork(int type);

    // Received messages (OnlineSessionMessages.cpp).
    void onProcessMessage(Message& message);
    void onLogin(Message& message);
    void onResume(Message& message);
    void becomeLoggedIn();
    static void onUpdateMoney(Message& message);
    static void onServerToastMessage(Message& message);
    static void onServerMessage(Message& message);

    SocketHandler& socket_;
    SocketState socketState_ = SocketState::Idle;
    ConnectPurpose purpose_ = ConnectPurpose::Login;
    LoginStep mStateLoginSc = LoginStep::NotLoggedIn;
    Standing mStatePreLoginSc = Standing::None;

    int reconnectCount_ = 0;
    /// Seconds left on the two timers; 0 is off.
    float _flagReconnect = 0;
    float disconnectDelay_ = 0;

    int networkType_ = kNoReport;
    int loginNetworkType_ = kNoReport;
    Probe probe_ = Probe::Off;
    float probeSeconds_ = 0;
    float idleSeconds_ = 0;
    float longIdleSeconds_ = 0;
    bool forceIdleClose_ = false;

    std::mutex receiveMutex_;
    std::deque<Message> receiveQueue_;
    std::size_t receivedBytes_ = 0;
    std::vector<Message> pendingQueue_;
    std::vector<Message> resendList_;
};
