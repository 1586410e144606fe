#pragma once

#include <optional>

#include "Socket/Message.h"

/// A message as it goes to the server: length, command, and the payload padded with zeros to 32 bytes.
Bytes frameOf(const Message& message);

/// Cuts what one connection receives into messages. A frame is length, command, the server's time, payload.
class FrameCutter {
public:
    static constexpr int kLongestPayload = 1 << 20;

    void append(std::span<const std::uint8_t> bytes);
    /// The next message, once the whole of it is there. `nowMs` is the local clock, for its lag.
    std::optional<Message> next(std::int64_t nowMs);

    /// A frame has claimed an impossible length, so there is no telling where the next one starts.
    bool isBroken() const { return broken_; }
    /// Of the last message cut.
    std::int64_t serverTime() const { return serverTime_; }

private:
    /// Not yet cut into messages.
    Bytes receivedBytes;
    bool broken_ = false;
    std::int64_t serverTime_ = 0;
    /// The local clock less the server's, at the frame that came least late.
    std::optional<std::int64_t> clockOffset_;
};
