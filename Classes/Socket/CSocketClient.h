#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string_view>

#include "Socket/HostLookup.h"
#include "Socket/SocketError.h"

/// A TCP client. Once it is connected, one thread may send while another receives. `Disconnect`, `Abort` and
/// the state queries are for any thread; the rest must not overlap a send or a receive.
class CSocketClient {
public:
    CSocketClient(std::string_view host, std::uint16_t port, Resolver resolver = resolveHost);
    ~CSocketClient() { Close(); }

    void SetAddr(std::string_view host);

    /// Tries IPv4, IPv6, and then whatever the system offers.
    bool Connect();
    /// Ends the connection, and with it any send or receive that is waiting.
    void Disconnect();
    /// The same, and `Connect` fails from now on, even one that is under way.
    void Abort();
    /// Gives the descriptor back.
    void Close();

    /// Writes all of it, or fails.
    bool Send(std::span<const std::uint8_t> bytes) { return sendAll(bytes.data(), bytes.size(), 0); }
    /// How many bytes came: 0 when the server has closed the connection, -1 after an error.
    int Recv(std::span<std::uint8_t> into);

    bool IsReady() const { return connected_; }
    /// Of the last operation.
    SocketErrorCode GetErrorCode() const { return error_; }

    // Kept by the design, and called by nothing in the game (at the end of CSocketClient.cpp).

    void SetPort(std::uint16_t port) { port_ = port; }
    /// These two ask on the console.
    void SetAddr();
    void SetPort();
    std::uint16_t GetPort() const { return port_; }
    void SetBlocking(bool blocking) { blocking_ = blocking; }
    /// For sends and receives on the present connection, in blocking mode only.
    bool SetTimeout(std::int64_t ms);
    std::int64_t GetTimeout() const { return timeoutMs_; }
    /// Writes all of it, or fails; unlike the bytes' form, it heeds the non-blocking mode.
    bool Send(std::string_view text);
    /// One receive, as text.
    std::string DispRecv();
    /// Of the last operation.
    bool SocketError() const { return error_ != SocketErrorCode::None; }
    const char* GetErrorStr() const { return describe(error_); }
    /// -1 when not connected.
    int GetSocket() const { return connected_ ? socket_ : -1; }
    std::string GetRemoteIPAddr() const;

private:
    bool connectIn(int family);
    /// Answers 0 or an `errno`.
    int awaitConnection(int socket, const SocketAddress& address) const;
    bool adopt(int socket, const SocketAddress& address);
    bool sendAll(const void* data, std::size_t size, int flags);
    /// Notes the outcome, and answers whether it is a success.
    bool conclude(SocketErrorCode code);
    bool failWith(int systemError) { return conclude(socketErrorOf(systemError, blocking_)); }

    std::string host_;
    std::uint16_t port_;
    Resolver resolver_;
    bool blocking_ = true;
    std::int64_t timeoutMs_ = 0;
    SocketAddress remote_;

    /// Keeps `Disconnect` off a descriptor that is being replaced or given back.
    std::mutex socketMutex_;
    int socket_ = -1;
    std::atomic<bool> connected_ = false;
    std::atomic<bool> aborted_ = false;
    std::atomic<SocketErrorCode> error_ = SocketErrorCode::None;
};
