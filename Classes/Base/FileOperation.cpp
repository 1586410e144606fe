/*
 * Writes whole files, and stores the notify records back to back in one of them: an 8-byte value,
 * a 4-byte text length, then the text. There is no header or count, so `readNotify` must take the
 * fields in the order `saveNotify` appends them and stops where the bytes run out or a length
 * cannot be right.
 */
#include "Base/FileOperation.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace {

// Counted in bytes, not characters, and shared by writer and reader so that a saved length is
// accepted again.
constexpr std::uint32_t kLongestNotifyText = 299;

std::string notifyPath() {
    return engine::files().writablePath() + "notifyData.dat";
}

void logCannotOpen(const std::string& path) {
    engine::log("can not open file %s", path.c_str());
}

// The file never leaves the device, so its numbers are in the device's own byte order.
template <class Number>
void append(std::string& bytes, Number number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

template <class Number>
bool take(std::string_view& bytes, Number& number) {
    if (bytes.size() < sizeof number) return false;
    std::memcpy(&number, bytes.data(), sizeof number);
    bytes.remove_prefix(sizeof number);
    return true;
}

/// The longest start of the text that the reader takes, ending at the end of a character.
std::string_view readableStart(std::string_view text) {
    if (text.size() <= kLongestNotifyText) return text;
    // `text[end]` is the first byte to be cut. If a two-byte character fills bytes 298 and 299,
    // `end` steps back to 298 and the whole character is dropped.
    std::size_t end = kLongestNotifyText;
    const auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; };
    while (end > 0 && continues(text[end])) --end;
    return text.substr(0, end);
}

}  // namespace

bool FileOperation::saveFile(std::string_view text, const std::string& path) {
    const bool saved = engine::files().write(path, text);
    if (!saved) logCannotOpen(path);
    return saved;
}

bool FileOperation::saveNotify(const std::vector<ItemNotifyModel>& records) {
    std::string bytes;
    for (const ItemNotifyModel& record : records) {
        append(bytes, record.value);
        const std::string_view text = readableStart(record.text);
        append(bytes, static_cast<std::uint32_t>(text.size()));
        bytes += text;
    }
    return saveFile(bytes, notifyPath());
}

std::vector<ItemNotifyModel> FileOperation::readNotify() {
    if (!engine::files().exists(notifyPath())) logCannotOpen(notifyPath());
    const std::string file = engine::files().read(notifyPath());

    std::vector<ItemNotifyModel> records;
    std::string_view rest = file;
    std::int64_t value = 0;
    std::uint32_t length = 0;
    // The length is checked against what is left before it is used, as `remove_prefix` must not go
    // past the end of the view.
    while (take(rest, value) && take(rest, length) && length <= kLongestNotifyText && length <= rest.size()) {
        // A record that is not kept still has its text stepped over, or the next one would be read
        // from the wrong place.
        if (value > 0) records.push_back({value, std::string(rest.substr(0, length))});
        rest.remove_prefix(length);
    }
    return records;
}
