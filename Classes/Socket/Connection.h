#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "Socket/CSocketClient.h"
#include "Socket/SocketDelegate.h"

/// One connection from the first attempt to its end, with a socket, a queue and two threads that are its
/// alone. The first thread connects and then receives; the second sends.
class Connection {
public:
    static constexpr int kAttempts = 8;

    struct Setup {
        std::string host;
        std::uint16_t port = 0;
        std::chrono::milliseconds retryPause{1000};
        Resolver resolver = resolveHost;
    };

    /// Starts connecting. `serverTime` is kept at the time of the last frame received.
    Connection(const Setup& setup, SocketDelegate& delegate, std::atomic<std::int64_t>& serverTime);
    /// Shuts down and waits for the threads, none of which is ever in a wait that cannot be ended.
    ~Connection();

    bool isConnecting() const { return connecting_; }
    bool isReady() const { return client_.IsReady(); }
    /// False when it is not connected.
    bool send(Message message);
    /// Drops what has not been sent, and does not wait.
    void shutdown();

private:
    void run(std::chrono::milliseconds retryPause);
    bool connect(std::chrono::milliseconds retryPause);
    void receiveFrames();
    void sendFrames();
    /// Shuts down; the first reason given is the one reported.
    void end(SocketErrorCode reason);

    CSocketClient client_;
    SocketDelegate& delegate_;
    std::atomic<std::int64_t>& serverTime_;
    std::atomic<bool> connecting_ = true;
    std::atomic<SocketErrorCode> reason_ = SocketErrorCode::None;

    std::mutex mutexSend;
    std::condition_variable threadCondition;
    std::deque<Message> sendQueue;
    bool ended_ = false;

    std::thread thread_;
};
