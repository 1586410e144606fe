/*
 * Turns messages into bytes for the socket and received bytes back into messages. `append`
 * collects whatever arrives, and `next` cuts off one frame per call, so it is called until it
 * returns nothing.
 */
#include "Socket/SocketFrame.h"

#include <algorithm>

#include "Base/Util.h"

namespace {

constexpr std::size_t kShortestPayload = 32;
constexpr int kLengthSize = 4;
constexpr int kHeaderSize = 16;

/// Wraps round, since the server's clock may say anything.
std::int64_t difference(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

}  // namespace

Bytes frameOf(const Message& message) {
    Bytes payload = message.getBuffer().getData();
    // Only ever lengthens: 5 bytes become 32, and the length field then says 32.
    payload.resize(std::max(payload.size(), kShortestPayload));
    BufferData frame;
    frame.writeInt(static_cast<int>(payload.size()));
    frame.writeInt(message.commandNumber());
    frame.writeBytes(payload);
    return frame.getData();
}

void FrameCutter::append(std::span<const std::uint8_t> bytes) {
    receivedBytes.insert(receivedBytes.end(), bytes.begin(), bytes.end());
}

std::optional<Message> FrameCutter::next(std::int64_t nowMs) {
    if (std::ssize(receivedBytes) < kLengthSize) return std::nullopt;
    const int length = Util::byteToInt(receivedBytes.data());
    // Checked before waiting for the payload, or an impossible length would keep the cutter
    // waiting for it.
    broken_ = length < 0 || length > kLongestPayload;
    if (broken_ || std::ssize(receivedBytes) < kHeaderSize + length) return std::nullopt;

    const auto payload = receivedBytes.begin() + kHeaderSize;
    BufferData header(Bytes(receivedBytes.begin() + kLengthSize, payload));
    Message message(static_cast<ServerCommand>(header.readNumber(4)), Bytes(payload, payload + length));
    serverTime_ = static_cast<std::int64_t>(header.readNumber(8));
    // Invalidates `payload`, so the message has copied its bytes first.
    receivedBytes.erase(receivedBytes.begin(), payload + length);

    const std::int64_t offset = difference(nowMs, serverTime_);
    // Offsets of 500, 530 and 490 ms give lags of 0, 30 and 0.
    clockOffset_ = std::min(clockOffset_.value_or(offset), offset);
    message.lag = difference(offset, *clockOffset_);
    return message;
}
