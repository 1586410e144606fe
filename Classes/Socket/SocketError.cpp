/*
 * Maps a failed system call's `errno` to a `SocketErrorCode`, and a code to English text. Neither
 * function keeps any state. Codes such as `UnknownHost` and `FaultyPeer` come from no `errno`
 * here, so whoever detects those conditions has to choose them directly.
 */
#include "Socket/SocketError.h"

#include <cerrno>

// The texts are string literals, so the pointer stays valid and is not to be freed. `Overdue`,
// `ClosedByPeer` and `Other` share the default text.
const char* describe(SocketErrorCode code) {
    using enum SocketErrorCode;
    switch (code) {
        case None:
            return "No error.";
        case UnknownHost:
            return "Unable to resolve the remote hostname";
        case BadDescriptor:
            return "The socket descriptor isn't valid (Internal error)";
        case Reset:
            return "Connection reset by peer";
        case OutOfMemory:
            return "There isn't enough memory to perform the requested action";
        case Refused:
            return "Unable to connect to remote host: Connection refused";
        case NotConnected:
            return "You aren't connected";
        case BadAddress:
            return "The data pointer isn't valid (Internal error)";
        case Denied:
            return "You haven't the required permission to perform the action";
        case NeedsBlocking:
            return "You must be in blocking-mode to perform this action";
        case TimedOut:
            return "Timeout";
        case WouldBlock:
            return "You are in non-blocking mode and the operation would block";
        case NoDestination:
            return "You haven't set the destination address and the port";
        case NotInitialized:
            return "The socket isn't initialized (Internal error)";
        case FaultyPeer:
            return "The server broke the protocol";
        default:
            return "Unknow error";
    }
}

// Meant for after a failure: an `errno` of 0 gives `Other`, not `None`.
SocketErrorCode socketErrorOf(int systemError, bool blocking) {
    using enum SocketErrorCode;
    switch (systemError) {
        case EBADF:
        case ENOTSOCK:
            return BadDescriptor;
        case ECONNRESET:
            return Reset;
        case ENOMEM:
        case ENOBUFS:
            return OutOfMemory;
        case ECONNREFUSED:
            return Refused;
        case ENOTCONN:
            return NotConnected;
        case EFAULT:
            return BadAddress;
        case EACCES:
        case EPERM:
            return Denied;
        case EAGAIN:
            // A blocking socket reports EAGAIN when its send or receive timeout runs out, a
            // non-blocking one when it would have to wait.
            return blocking ? TimedOut : WouldBlock;
        default:
            return Other;
    }
}
