/*
 * Plays the game server over a real loopback socket, with one client at a time. A test calls
 * accept() first, then send() and receive(), and the bytes that arrive gather as hex digits in
 * received_ until a whole frame can be cut off. Waiting goes through waitUntil, which a test can
 * replace so that the game keeps running meanwhile. jam() does the opposite of accept(): it fills
 * the queue so that further callers get no answer.
 */
#include "ScriptedServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <span>
#include <thread>
#include <utility>

#include "Wire.h"

using namespace std::chrono_literals;

namespace {

// Non-blocking, so that connect() in jam() returns at once instead of waiting for an answer that
// is not meant to come.
int newSocket() {
    return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

sockaddr_in loopback(int port) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(port)),
            .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

void ScriptedServer::idleUntil(const Condition& done) {
    // The limit turns a condition that never comes true into an exception instead of a test that
    // hangs.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
        std::this_thread::sleep_for(1ms);
    }
}

ScriptedServer::ScriptedServer() : listener_(newSocket()) {
    // Port 0 lets the system pick a free one, and getsockname() below finds out which, so runs
    // side by side do not collide.
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0)
        throw std::runtime_error("no port");
    getsockname(listener_, generic, &size);
    port_ = ntohs(address.sin_port);
}

ScriptedServer::~ScriptedServer() {
    hangUp();
    for (const int jammer : jammers_) close(jammer);
    close(listener_);
}

bool ScriptedServer::hasCaller() const {
    pollfd caller{listener_, POLLIN, 0};
    return poll(&caller, 1, 0) > 0;
}

void ScriptedServer::accept() {
    // Drops the former client and its unread bytes, so frames of two connections never mix.
    hangUp();
    waitUntil([this] { return hasCaller(); });
    client_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    const int on = 1;
    setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

void ScriptedServer::send(const std::string& bytes) const {
    const std::vector<std::uint8_t> raw = wire::bytesOf(bytes);
    ::send(client_, raw.data(), raw.size(), MSG_NOSIGNAL);
}

bool ScriptedServer::takeIn() {
    std::array<char, 4096> bytes{};
    const ssize_t count = recv(client_, bytes.data(), bytes.size(), MSG_DONTWAIT);
    if (count > 0) received_ += wire::hexOf(std::span(bytes).first(static_cast<std::size_t>(count)));
    // False means that the connection has ended or failed; having nothing to read yet gives EAGAIN
    // and counts as still open.
    return count > 0 || (count < 0 && errno == EAGAIN);
}

std::string ScriptedServer::receive() {
    // A client's header is eight bytes, a length and a command, with no server time. A length of 2
    // makes a frame of 16 + 4 = 20 digits.
    constexpr std::size_t kHeaderDigits = 16;
    const auto frameDigits = [this] {
        return kHeaderDigits + 2 * std::stoul(received_.substr(0, 8), nullptr, 16);
    };
    waitUntil([&] {
        takeIn();
        // The header's size is tested first, because frameDigits() can only read a length that has
        // arrived.
        return received_.size() >= kHeaderDigits && received_.size() >= frameDigits();
    });
    const std::string frame = received_.substr(0, frameDigits());
    // Bytes of the next frame may have come along and stay for the next call.
    received_.erase(0, frame.size());
    return frame;
}

std::string ScriptedServer::awaitHangUp() {
    waitUntil([this] { return !takeIn(); });
    return std::exchange(received_, {});
}

void ScriptedServer::hangUp() {
    // Setting -1 before closing makes a second call harmless, as when accept() or the destructor
    // follows.
    if (client_ >= 0) close(std::exchange(client_, -1));
    received_.clear();
}

void ScriptedServer::jam() {
    // The system ignores callers while the queue of those not yet accepted is full.
    listen(listener_, 0);
    const sockaddr_in address = loopback(port_);
    for (int i = 0; i < 2; ++i) {
        const int jammer = jammers_.emplace_back(newSocket());
        // The result is dropped because a non-blocking connect reports that it is still in
        // progress.
        static_cast<void>(connect(jammer, reinterpret_cast<const sockaddr*>(&address), sizeof address));
    }
    idleUntil([this] { return hasCaller(); });
}

int openDescriptors() {
    // The count includes the descriptor that the directory iterator itself holds open, so only
    // differences between two calls mean anything.
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}
