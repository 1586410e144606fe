#pragma once

/// Why a connection failed or ended.
enum class SocketErrorCode {
    /// The session gave up waiting for the connection's own report.
    Overdue = -1000,
    None = 0,
    UnknownHost = 1,
    BadDescriptor = 10,
    Reset = 11,
    OutOfMemory = 12,
    Refused = 20,
    NotConnected = 21,
    BadAddress = 22,
    Denied = 30,
    ClosedByPeer = 31,
    NeedsBlocking = 32,
    TimedOut = 33,
    WouldBlock = 34,
    Other = 253,
    NoDestination = 254,
    NotInitialized = 255,
    /// The server sent what no honest one would: a frame of impossible length, or more than the game takes.
    FaultyPeer = 256,
};

const char* describe(SocketErrorCode code);

/// The code for an `errno`.
SocketErrorCode socketErrorOf(int systemError, bool blocking);
