/*
 * Writes and reads the fields that are more than one plain number: characters, strings, arrays and
 * runs of bytes. The counted ones go through `writeCounted` or `readCounted`, which take the
 * element's own function, so an array of strings nests one counted field in another.
 */
#include "Socket/MyIO.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace {

constexpr wchar_t kReplacement = 0xFFFD;

/// Half of a surrogate pair is no character, and has no UTF-8 form.
wchar_t withinOneUnit(wchar_t character) {
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character > 0xFFFF || isSurrogate ? kReplacement : character;
}

// The count is of elements, not bytes: "é" is two bytes of UTF-8 but one character, so it goes out
// as 00 01 00 E9.
template <class List, class Write>
void writeCounted(const List& list, Write write, Message& message) {
    const auto count = static_cast<int>(std::min<std::size_t>(list.size(), INT16_MAX));
    MyIO::writeShort(count, message);
    for (int i = 0; i < count; ++i) write(list[i], message);
}

// A failed read ends the loop, so a count of 30000 in front of a short payload costs little. The
// caller then gets an empty list, not the elements read so far.
template <class List, class Read>
List readCounted(Read read, Message& message) {
    BufferData& buffer = message.getBuffer();
    const int count = MyIO::readShort(message);
    if (count < 0) buffer.markDamaged();
    List list;
    for (int i = 0; i < count && buffer.isIntact(); ++i) list.push_back(read(message));
    return buffer.isIntact() ? list : List();
}

}  // namespace

void MyIO::writeChar(wchar_t character, Message& message) {
    writeShort(withinOneUnit(character), message);
}

void MyIO::writeString(const std::string& utf8, Message& message) {
    writeCounted(engine::decodeUtf8(utf8), writeChar, message);
}

void MyIO::writeArrayString(std::span<const std::string> texts, Message& message) {
    writeCounted(texts, writeString, message);
}

void MyIO::writeArrayInt(std::span<const int> values, Message& message) {
    writeCounted(values, writeInt, message);
}

void MyIO::write(std::span<const std::uint8_t> bytes, Message& message) {
    writeCounted(bytes, writeByte, message);
}

// The halves of a surrogate pair are replaced one by one, so a pair reads as two U+FFFD.
wchar_t MyIO::readChar(Message& message) {
    return withinOneUnit(read<std::uint16_t>(message));
}

std::string MyIO::readString(Message& message) {
    return engine::encodeUtf8(readCounted<std::u32string>(readChar, message));
}

std::vector<std::string> MyIO::readArrayString(Message& message) {
    return readCounted<std::vector<std::string>>(readString, message);
}

std::vector<int> MyIO::readArrayInt(Message& message) {
    return readCounted<std::vector<int>>(readInt, message);
}
