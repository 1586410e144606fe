/*
 * Writes and reads numbers as bytes, most significant first; a read that runs out sets a flag that
 * nothing here clears.
 */
#include "Socket/BufferData.h"

#include <algorithm>

void BufferData::writeByte(int value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    length_ = std::max(length_, ++position_);
}

void BufferData::writeBytes(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) writeByte(byte);
}

// The value 258 in 4 bytes is written as 0, 0, 1, 2.
void BufferData::writeNumber(std::int64_t value, int width) {
    for (int byte = width - 1; byte >= 0; --byte) writeByte(static_cast<std::uint8_t>(value >> (8 * byte)));
}

std::int8_t BufferData::readByte() {
    if (position_ >= 0 && position_ < std::ssize(bytes_))
        return static_cast<std::int8_t>(bytes_[position_++]);
    markDamaged();
    return 0;
}

std::uint64_t BufferData::readNumber(int width) {
    std::uint64_t value = 0;
    // The cast back to unsigned keeps a byte such as 0xFF from spreading its sign over the higher
    // bits.
    for (int byte = 0; byte < width; ++byte) value = value << 8 | static_cast<std::uint8_t>(readByte());
    // Damage from an earlier read also makes this 0.
    return intact_ ? value : 0;
}

// Kept by the design, and called by nothing in the game.

std::array<std::uint8_t, BufferData::kBlockSize> BufferData::readBytes(int count) {
    std::array<std::uint8_t, kBlockSize> block{};
    std::generate_n(block.begin(), std::clamp(count, 0, kBlockSize), [this] { return readByte(); });
    return block;
}
