#pragma once

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct SocketAddress {
    sockaddr_storage storage{};
    socklen_t size = 0;

    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&storage); }
};

/// The addresses of a host in one family (`AF_UNSPEC` for any). May block for a long time.
using Resolver = std::function<std::vector<SocketAddress>(const std::string& host, int port, int family)>;

/// Asks the system.
std::vector<SocketAddress> resolveHost(const std::string& host, int port, int family);

/// How often a wait that cannot be woken looks whether it has been called off.
constexpr std::chrono::milliseconds kCancelCheck{10};

/// What `resolver` answers, or nothing as soon as `cancelled` is set.
std::vector<SocketAddress> lookUp(const Resolver& resolver, const std::string& host, int port, int family,
                                  const std::atomic<bool>& cancelled);
