#pragma once

#include <atomic>

#include "Socket/BufferData.h"
#include "Socket/ServerCommand.h"

/// One message to or from the game server. `MyIO` writes and reads its fields.
class Message {
public:
    /// The next id. The game thread and the receiver both take from it; it starts over at 1 with each run.
    static std::atomic<int>& maxId();

    /// How many milliseconds later than the most punctual frame of its connection this one came in.
    std::int64_t lag = 0;

    explicit Message(ServerCommand command = {}, Bytes payload = {})
        : command_(command), buffer_(std::move(payload)) {}

    /// The same id, lag and bytes, to be read from the start.
    Message clone() const {
        Message copy(command_, buffer_.getData());
        copy.id_ = id_;
        copy.lag = lag;
        return copy;
    }

    int getId() const { return id_; }
    ServerCommand getServerCommand() const { return command_; }
    int commandNumber() const { return static_cast<int>(command_); }
    BufferData& getBuffer() { return buffer_; }
    const BufferData& getBuffer() const { return buffer_; }

    // Kept by the design, and called by nothing in the game.

    void setId(int id) { id_ = id; }
    void setServerCommand(ServerCommand command) { command_ = command; }
    int getMessageHandlerType() const { return handlerType_; }
    void setMessageHandlerType(int type) { handlerType_ = type; }
    void setBuffer(BufferData buffer) { buffer_ = std::move(buffer); }
    std::int64_t hashCode() const { return 961 + 31LL * handlerType_ + commandNumber(); }

private:
    int id_ = maxId()++;
    int handlerType_ = 0;
    ServerCommand command_;
    BufferData buffer_;
};
