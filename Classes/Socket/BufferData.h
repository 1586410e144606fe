#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

/// A message's payload. It is either written or read, never both.
class BufferData {
public:
    BufferData() = default;
    explicit BufferData(Bytes received) : bytes_(std::move(received)) {}

    /// Writes go to the end, wherever the position is.
    void writeByte(int value);
    void writeBytes(std::span<const std::uint8_t> bytes);
    void writeInt(int value) { writeNumber(value, 4); }
    /// The low `width` bytes, most significant first.
    void writeNumber(std::int64_t value, int width);

    /// A read past the end gives 0 and marks the buffer as damaged.
    std::int8_t readByte();
    std::uint64_t readNumber(int width);

    /// Whether all that has been read was really there and made sense.
    bool isIntact() const { return intact_; }
    void markDamaged() { intact_ = false; }

    const Bytes& getData() const { return bytes_; }

    // Kept by the design, and called by nothing in the game.

    static constexpr int kBlockSize = 32;

    void ensureAvail(int /*count*/) {}
    /// The next `count` bytes, then zeros.
    std::array<std::uint8_t, kBlockSize> readBytes(int count);
    /// The furthest position that writing has reached.
    int getLength() const { return length_; }
    int getPosition() const { return position_; }
    void setPosition(int position) { position_ = position; }
    int getCapacity() const { return static_cast<int>(bytes_.capacity()); }

private:
    Bytes bytes_;
    int length_ = 0;
    int position_ = 0;
    bool intact_ = true;
};
