#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ItemNotifyModel {
    std::int64_t value = 0;
    std::string text;

    bool operator==(const ItemNotifyModel&) const = default;
};

class FileOperation {
public:
    /// Replaces the file at the full `path`. After a failure or a crash the old file is still whole.
    static bool saveFile(std::string_view text, const std::string& path);

    /// A text longer than the reader takes is cut, at the end of a character.
    static bool saveNotify(const std::vector<ItemNotifyModel>& records);
    /// The records whose value is above 0, up to the first damaged one.
    static std::vector<ItemNotifyModel> readNotify();
};
