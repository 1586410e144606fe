/*
 * Serves canned bytes from a thread of its own, to test how a client copes with them. The
 * constructor has the socket listening and the URL ready before the thread starts, so a client can
 * connect at once. The destructor ends the thread before it closes the listener.
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

/// Answers every HTTP request on a loopback port with the same bytes, however wrong they are.
class RawServer {
public:
    enum class Then { Close, Stall };

    explicit RawServer(std::string reply, Then then = Then::Close)
        : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // The port stays 0, so the system picks a free one, which `getsockname` reads back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0) std::abort();
        getsockname(listener_, generic, &size);
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
        thread_ = std::thread([this, reply = std::move(reply), then] { serve(reply, then); });
    }

    ~RawServer() {
        // Wakes the thread from `accept`, which then fails and ends its loop; without this the
        // join would wait forever.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    const std::string& url() const { return url_; }
    int requests() const { return requests_; }

private:
    void serve(const std::string& reply, Then then) {
        std::vector<int> stalled;
        for (int client = 0; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
            std::array<char, 4096> request{};
            // One read of up to 4096 bytes; a connection that sends nothing is answered but not
            // counted.
            if (recv(client, request.data(), request.size(), 0) > 0) ++requests_;
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            // A stalled client gets the reply but no end of stream until the server is destroyed.
            then == Then::Close ? void(close(client)) : stalled.push_back(client);
        }
        for (const int client : stalled) close(client);
    }

    int listener_;
    std::string url_;
    std::atomic<int> requests_ = 0;
    std::thread thread_;
};
