#pragma once

#include <string>

#include "Socket/Message.h"

/// The fields of a payload: big-endian, in the sender's order, without tags. A field that is not all there
/// reads as zero or empty, and leaves the message's buffer marked as damaged.
class MyIO {
public:
    static void writeByte(int value, Message& message) { message.getBuffer().writeByte(value); }
    static void writeBoolean(bool value, Message& message) { writeByte(value ? 1 : 0, message); }
    static void writeShort(int value, Message& message) { message.getBuffer().writeNumber(value, 2); }
    static void writeInt(int value, Message& message) { message.getBuffer().writeInt(value); }
    static void writeLong(std::int64_t value, Message& message) { message.getBuffer().writeNumber(value, 8); }
    static void _writeShort(int value, Message& message) { writeShort(value, message); }
    static void _writeInt(int value, Message& message) { writeInt(value, message); }
    /// A character that does not fit 16 bits travels as U+FFFD.
    static void writeChar(wchar_t character, Message& message);

    /// Each writes a 16-bit count and then the elements, of which those beyond 32767 are left out.
    static void writeString(const std::string& utf8, Message& message);
    static void writeArrayString(std::span<const std::string> texts, Message& message);
    static void writeArrayInt(std::span<const int> values, Message& message);
    static void write(std::span<const std::uint8_t> bytes, Message& message);

    static std::int8_t readByte(Message& message) { return message.getBuffer().readByte(); }
    static bool readBoolean(Message& message) { return readByte(message) == 1; }
    static std::int16_t readShort(Message& message) { return read<std::int16_t>(message); }
    static int readInt(Message& message) { return read<std::int32_t>(message); }
    static std::int64_t readLong(Message& message) { return read<std::int64_t>(message); }
    static wchar_t readChar(Message& message);
    static std::string readString(Message& message);
    static std::vector<std::string> readArrayString(Message& message);
    static std::vector<int> readArrayInt(Message& message);

private:
    template <class Number>
    static Number read(Message& message) {
        return static_cast<Number>(message.getBuffer().readNumber(sizeof(Number)));
    }
};
