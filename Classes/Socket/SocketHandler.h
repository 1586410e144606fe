#pragma once

#include <memory>

#include "Socket/Connection.h"

/// The line to the game server: one `Connection` after another. Game thread only.
class SocketHandler {
public:
    /// The first call of a run takes the server's address from the settings, and the first delegate given
    /// stays.
    static SocketHandler* getInstance(SocketDelegate* delegate = nullptr);
    static void sleepThread1(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    /// Read by each `start`.
    Connection::Setup server;

    /// Ends the connection first, so that the old delegate hears nothing after this call.
    void setDelegate(SocketDelegate* delegate);

    /// Connects afresh, unless it is connecting already.
    void start();
    /// False when there is no connection.
    bool sendMessage(Message message) { return connection_ && connection_->send(std::move(message)); }
    /// The delegate's `onDisconnect` follows.
    void shutdown();
    bool socketReady() const { return connection_ && connection_->isReady(); }

    /// The server's time in the last frame received, over any connection.
    std::int64_t lastActiveTime() const { return mLastActiveTime; }

private:
    /// The one handler of the run, which the engine holds.
    static SocketHandler& mInstance();

    SocketDelegate* delegate_ = nullptr;
    std::atomic<std::int64_t> mLastActiveTime = 0;
    std::unique_ptr<Connection> connection_;
};
