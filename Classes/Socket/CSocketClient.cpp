/*
 * Opens a TCP connection, moves bytes over it and lets another thread break it off. Connect closes
 * what was open, looks up addresses family by family, waits for an answer and adopts the socket.
 * Send and receive use that socket until Disconnect shuts it down; Close gives the descriptor back
 * later. Operations that can fail leave their outcome in error_ through conclude, and aborted_,
 * once set, stays set.
 */
#include "Socket/CSocketClient.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "Base/StringUtil.h"

namespace {

constexpr std::size_t kTextSize = 512;

std::string askOnConsole(const char* prompt) {
    std::fputs(prompt, stdout);
    std::fflush(stdout);
    std::array<char, kTextSize> buffer{};
    const std::string line = std::fgets(buffer.data(), buffer.size(), stdin) ? buffer.data() : "";
    return line.substr(0, line.find('\n'));
}

}  // namespace

CSocketClient::CSocketClient(std::string_view host, std::uint16_t port, Resolver resolver)
    : port_(port), resolver_(std::move(resolver)) {
    SetAddr(host);
}

void CSocketClient::SetAddr(std::string_view host) {
    host_ = host.substr(0, kTextSize);
}

bool CSocketClient::Connect() {
    Close();
    if (host_.empty() || port_ == 0) return conclude(SocketErrorCode::NoDestination);
    // It stands unless an address is found, whose failure then says more.
    conclude(SocketErrorCode::UnknownHost);
    return connectIn(AF_INET) || connectIn(AF_INET6) || connectIn(AF_UNSPEC);
}

bool CSocketClient::connectIn(int family) {
    if (aborted_) return false;
    for (const SocketAddress& address : lookUp(resolver_, host_, port_, family, aborted_)) {
        // The socket starts non-blocking so that connect returns at once and the wait for the
        // answer can be cancelled.
        const int socket = ::socket(address.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (socket < 0) {
            failWith(errno);
            continue;
        }
        const int error = awaitConnection(socket, address);
        if (error == 0 && adopt(socket, address)) return conclude(SocketErrorCode::None);
        ::close(socket);
        return failWith(error);
    }
    return false;
}

int CSocketClient::awaitConnection(int socket, const SocketAddress& address) const {
    if (::connect(socket, address.get(), address.size) == 0) return 0;
    if (errno != EINPROGRESS) return errno;

    pollfd outcome{socket, POLLOUT, 0};
    // Poll answers 0 when the interval runs out and -1 when a signal interrupts it. Either way the
    // flag is checked, so an abort is noticed within about 10 ms.
    while (poll(&outcome, 1, kCancelCheck.count()) <= 0) {
        if (aborted_) return ECANCELED;
    }
    int error = 0;
    socklen_t size = sizeof error;
    // A refused connection also ends the poll, so that alone proves nothing. SO_ERROR holds the
    // real result, 0 for success.
    return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

bool CSocketClient::adopt(int socket, const SocketAddress& address) {
    const std::lock_guard lock(socketMutex_);
    // Abort sets the flag before it takes this lock. Either the flag is seen here, or Abort gets
    // the lock afterwards and finds the new socket to shut down. Without this check a connection
    // could outlive the abort.
    if (aborted_) return false;
    // From here on each call says for itself whether it waits.
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) & ~O_NONBLOCK);
    socket_ = socket;
    remote_ = address;
    connected_ = true;
    return true;
}

void CSocketClient::Disconnect() {
    const std::lock_guard lock(socketMutex_);
    connected_ = false;
    // Shutdown rather than close: it wakes a thread waiting in send or recv, while the descriptor
    // number stays taken and cannot pass to another file under that thread.
    if (socket_ >= 0) ::shutdown(socket_, SHUT_RDWR);
}

void CSocketClient::Abort() {
    aborted_ = true;
    Disconnect();
}

void CSocketClient::Close() {
    const std::lock_guard lock(socketMutex_);
    connected_ = false;
    // The exchange leaves -1 behind, so a second Close, such as the destructor's, does not close a
    // number that may belong to something else by then.
    if (socket_ >= 0) ::close(std::exchange(socket_, -1));
}

bool CSocketClient::sendAll(const void* data, std::size_t size, int flags) {
    if (!connected_) return conclude(SocketErrorCode::NoDestination);
    for (std::size_t done = 0; done < size;) {
        // Without MSG_NOSIGNAL a server that has hung up would take the whole process with it.
        const ssize_t count =
            ::send(socket_, static_cast<const char*>(data) + done, size - done, flags | MSG_NOSIGNAL);
        if (count < 0 && errno != EINTR) return failWith(errno);
        // One send may take part of the data: of 10 bytes it may take 4, and the next round starts
        // at offset 4 with 6 to go.
        if (count > 0) done += static_cast<std::size_t>(count);
    }
    return conclude(SocketErrorCode::None);
}

int CSocketClient::Recv(std::span<std::uint8_t> into) {
    if (!connected_) {
        conclude(SocketErrorCode::NoDestination);
        return -1;
    }
    ssize_t count = 0;
    do {
        // The span must not be empty, because recv would then answer 0, which below means that the
        // peer has closed.
        count = ::recv(socket_, into.data(), into.size(), blocking_ ? 0 : MSG_DONTWAIT);
    } while (count < 0 && errno == EINTR);

    // This comes before Disconnect, whose shutdown may change errno.
    if (count < 0) failWith(errno);
    if (count >= 0) conclude(count > 0 ? SocketErrorCode::None : SocketErrorCode::ClosedByPeer);
    if (count <= 0) Disconnect();
    return static_cast<int>(count);
}

bool CSocketClient::conclude(SocketErrorCode code) {
    error_ = code;
    return code == SocketErrorCode::None;
}

// Kept by the design, and called by nothing in the game.

void CSocketClient::SetAddr() {
    SetAddr(askOnConsole("Enter remote host address: "));
}

void CSocketClient::SetPort() {
    SetPort(static_cast<std::uint16_t>(StringUtil::toInt(askOnConsole("Enter port: "))));
}

bool CSocketClient::SetTimeout(std::int64_t ms) {
    if (!blocking_) return conclude(SocketErrorCode::NeedsBlocking);
    // 2500 ms become 2 seconds and 500000 microseconds; 0 switches the limit off.
    const timeval limit{static_cast<time_t>(ms / 1000), static_cast<suseconds_t>(ms % 1000 * 1000)};
    for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO}) {
        if (setsockopt(socket_, SOL_SOCKET, option, &limit, sizeof limit) != 0) return failWith(errno);
    }
    timeoutMs_ = ms;
    return conclude(SocketErrorCode::None);
}

bool CSocketClient::Send(std::string_view text) {
    return sendAll(text.data(), text.size(), blocking_ ? 0 : MSG_DONTWAIT);
}

std::string CSocketClient::DispRecv() {
    std::array<std::uint8_t, kTextSize> scratch{};
    const int count = Recv(scratch);
    return {scratch.begin(), scratch.begin() + std::max(count, 0)};
}

std::string CSocketClient::GetRemoteIPAddr() const {
    std::array<char, NI_MAXHOST> text{};
    if (connected_)
        getnameinfo(remote_.get(), remote_.size, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
    return text.data();
}
