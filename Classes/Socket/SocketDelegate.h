#pragma once

#include "Socket/Message.h"
#include "Socket/SocketError.h"

/// Hears what happens to a connection, on that connection's threads, and must not wait for the game thread.
/// Each start ends in exactly one `onDisconnect`, which comes before any event of the next start.
class SocketDelegate {
public:
    virtual void onConnectOk() = 0;
    /// False when there is no room for the message: the peer sends faster than the game takes, and the
    /// connection ends as a faulty one.
    virtual bool onReceiverMessage(Message message) = 0;
    virtual void onSendMessage(bool sent, const Message& message) = 0;
    virtual void onDisconnect(SocketErrorCode code) = 0;

protected:
    ~SocketDelegate() = default;
};
