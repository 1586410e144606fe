/*
 * Keeps two lists of link schemes as plain strings: one joined as in "a;b", the other with a state
 * digit for each entry, as in "a,1;b,0;". A call reads the whole string from the store and, to
 * change it, hands a whole new string to the service records. No copy is kept here between calls.
 */
#include "FBHelper/DownloadAppUtil.h"

#include <algorithm>
#include <optional>

#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "engine/io/Store.h"

using engine::store;

namespace {

ServiceRecords& records() {
    return GameManager::Instance()->serviceRecords();
}

/// A scheme holding either separator would read back as other entries.
bool isListable(const std::string& scheme) {
    return !scheme.empty() && scheme.find_first_of(",;") == std::string::npos;
}

/// Where the entry that `name` begins starts, in a list of entries that each end in ";". The name itself
/// ends in `nameEnd`, or with the list.
std::optional<std::size_t> findEntry(const std::string& list, const std::string& name, char nameEnd) {
    if (!isListable(name)) return std::nullopt;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t after = start + name.size();
        // The name must fill the entry: in "abc;ab" the name "ab" fits at 0 but "c" follows, so
        // the search goes on to 4.
        if (list.compare(start, name.size(), name) == 0 && (after == list.size() || list[after] == nameEnd))
            return start;
        const std::size_t end = list.find(';', start);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return std::nullopt;
}

/// Where the state digit of the entry "scheme,1;" stands.
std::optional<std::size_t> stateAt(const std::string& entries, const std::string& scheme) {
    const auto start = findEntry(entries, scheme, ',');
    // In "ab,1;cd,0;" the scheme "cd" starts at 5, so its digit is at 5 + 2 + 1 = 8. The 0
    // standing in for a missing entry is never returned, as the next line tests `start` first.
    const std::size_t digit = start.value_or(0) + scheme.size() + 1;
    return start && digit < entries.size() ? std::optional(digit) : std::nullopt;
}

}  // namespace

void DownloadAppUtil::addTolistAppDownload(const std::string& scheme) {
    if (!isListable(scheme) || checkAppDownload(scheme)) return;
    const std::string schemes = store().getString(keys::kPromotedApps2);
    records().setDownloadedApps(schemes.empty() ? scheme : schemes + ';' + scheme);
}

bool DownloadAppUtil::checkAppDownload(const std::string& scheme) {
    return findEntry(store().getString(keys::kPromotedApps2), scheme, ';').has_value();
}

void DownloadAppUtil::addTolistAppStep1(const std::string& scheme, int state) {
    if (!isListable(scheme)) return;
    std::string entries = store().getString(keys::kPromotedApps1);
    // The state must stay one character wide, because replacing and removing count on it: 12
    // becomes "9" and -3 becomes "0".
    const auto digit = static_cast<char>('0' + std::clamp(state, 0, 9));
    if (const auto place = stateAt(entries, scheme)) {
        entries[*place] = digit;
    } else {
        entries += scheme + ',' + digit + ';';
    }
    records().setPromotedApps(entries);
}

void DownloadAppUtil::removeAppStep1(const std::string& scheme) {
    std::string entries = store().getString(keys::kPromotedApps1);
    const auto place = stateAt(entries, scheme);
    if (!place) return;
    // Goes back over the comma and the scheme, then takes both with the digit and the ";": five
    // characters for "cd,0;".
    records().setPromotedApps(entries.erase(*place - scheme.size() - 1, scheme.size() + 3));
}

int DownloadAppUtil::checkAppStep1(const std::string& scheme) {
    const std::string entries = store().getString(keys::kPromotedApps1);
    const auto place = stateAt(entries, scheme);
    if (!place) return -1;
    return entries[*place] == '0' ? 0 : 1;
}
