/*
 * Runs a connection on two threads and reports to the delegate. The first thread connects, starts
 * the second and receives until something fails; the second takes messages off the queue that send
 * fills. Whichever fails first calls end, which records the reason and shuts down, and that wakes
 * the other. onDisconnect comes last, after both have stopped using the socket.
 */
#include "Socket/Connection.h"

#include "Base/Util.h"
#include "Socket/SocketFrame.h"

namespace {

constexpr std::size_t kReadSize = 2048;

}  // namespace

Connection::Connection(const Setup& setup, SocketDelegate& delegate, std::atomic<std::int64_t>& serverTime)
    : client_(setup.host, setup.port, setup.resolver),
      delegate_(delegate),
      serverTime_(serverTime),
      thread_(&Connection::run, this, setup.retryPause) {}

Connection::~Connection() {
    // Shutting down first lets the join return. Neither thread may run this, for instance from a
    // delegate callback, since it would wait for itself.
    shutdown();
    thread_.join();
}

bool Connection::send(Message message) {
    const std::lock_guard lock(mutexSend);
    if (ended_ || !isReady()) return false;
    sendQueue.push_back(std::move(message));
    threadCondition.notify_all();
    return true;
}

void Connection::shutdown() {
    connecting_ = false;
    client_.Abort();
    const std::lock_guard lock(mutexSend);
    // Set under the lock so that a waiter cannot test it, miss the notification and sleep on.
    ended_ = true;
    sendQueue.clear();
    threadCondition.notify_all();
}

void Connection::end(SocketErrorCode reason) {
    SocketErrorCode none = SocketErrorCode::None;
    // If the receiver gives ClosedByPeer and the sender then fails, the exchange finds reason_ no
    // longer None and leaves it.
    reason_.compare_exchange_strong(none, reason);
    shutdown();
}

void Connection::run(std::chrono::milliseconds retryPause) {
    if (connect(retryPause)) {
        connecting_ = false;
        delegate_.onConnectOk();
        std::thread sender(&Connection::sendFrames, this);
        receiveFrames();
        // Each way out of receiveFrames passes through end, so the sender wakes and the join
        // returns. Close must wait for that, as the sender may still use the descriptor.
        sender.join();
        client_.Close();
    } else {
        end(client_.GetErrorCode());
    }
    delegate_.onDisconnect(reason_);
}

bool Connection::connect(std::chrono::milliseconds retryPause) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (client_.Connect()) return true;
        std::unique_lock lock(mutexSend);
        if (threadCondition.wait_for(lock, retryPause, [this] { return ended_; })) break;
    }
    return false;
}

void Connection::receiveFrames() {
    FrameCutter cutter;
    std::array<std::uint8_t, kReadSize> bytes{};
    while (!cutter.isBroken()) {
        const int count = client_.Recv(bytes);
        if (count <= 0) return end(count == 0 ? SocketErrorCode::ClosedByPeer : client_.GetErrorCode());
        cutter.append(std::span(bytes).first(static_cast<std::size_t>(count)));
        // Each message is handed on as soon as it is cut.
        while (std::optional<Message> inbox = cutter.next(Util::systemCurrentMilisecond())) {
            serverTime_ = cutter.serverTime();
            if (!delegate_.onReceiverMessage(std::move(*inbox))) return end(SocketErrorCode::FaultyPeer);
        }
    }
    end(SocketErrorCode::FaultyPeer);
}

void Connection::sendFrames() {
    for (;;) {
        std::unique_lock lock(mutexSend);
        threadCondition.wait(lock, [this] { return ended_ || !sendQueue.empty(); });
        // Tested before the queue is touched, because shutdown has emptied it and front needs an
        // element.
        if (ended_) return;
        const Message message = std::move(sendQueue.front());
        sendQueue.pop_front();
        // A server that has stopped reading must not hold up the game thread's next message.
        lock.unlock();

        const bool sent = client_.Send(frameOf(message));
        delegate_.onSendMessage(sent, message);
        if (!sent) return end(client_.GetErrorCode());
    }
}
