/*
 * Turns a host name into socket addresses without letting a slow lookup hold up a caller that has
 * cancelled. lookUp first tries the host as a numeric address, then runs the resolver on a thread
 * of its own and checks the flag while it waits.
 */
#include "Socket/HostLookup.h"

#include <netdb.h>

#include <cstdio>
#include <cstring>
#include <future>
#include <thread>

namespace {

using Addresses = std::vector<SocketAddress>;

/// Answers the system's status.
int findAddresses(const std::string& host, int port, int family, int flags, Addresses& found) {
    addrinfo hints{};
    hints.ai_flags = flags;
    hints.ai_family = family;
    // Without a socket type each address could be listed once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    const int status = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list);
    if (status != 0) return status;

    for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
        SocketAddress& address = found.emplace_back();
        address.size = entry->ai_addrlen;
        std::memcpy(&address.storage, entry->ai_addr, address.size);
    }
    freeaddrinfo(list);
    return 0;
}

}  // namespace

Addresses resolveHost(const std::string& host, int port, int family) {
    const bool anyFamily = family == AF_UNSPEC;
    Addresses found;
    const int status = findAddresses(host, port, family, anyFamily ? AI_ADDRCONFIG | AI_V4MAPPED : 0, found);
    if (status != 0 && anyFamily) std::fprintf(stderr, "getaddrinfo: %s\n", gai_strerror(status));
    return found;
}

Addresses lookUp(const Resolver& resolver, const std::string& host, int port, int family,
                 const std::atomic<bool>& cancelled) {
    if (Addresses literal; findAddresses(host, port, AF_UNSPEC, AI_NUMERICHOST, literal) == 0) {
        return family == AF_UNSPEC || family == literal.front().storage.ss_family ? literal : Addresses();
    }

    // Nothing interrupts a name lookup. It gets a thread that shares nothing with the game, and that can
    // therefore be left to finish alone.
    std::packaged_task<Addresses()> task([=] { return resolver(host, port, family); });
    // The task holds copies of host and resolver, since the caller's own may be gone while a
    // detached lookup still runs.
    std::future<Addresses> answer = task.get_future();
    std::thread lookup(std::move(task));
    while (answer.wait_for(kCancelCheck) != std::future_status::ready) {
        if (!cancelled) continue;
        lookup.detach();
        return {};
    }
    lookup.join();
    // This also rethrows what the resolver may have thrown.
    return answer.get();
}
