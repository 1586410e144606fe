#include "FBHelper/DownloadAppUtil.h"

#include <algorithm>

#include "Model/StoreKeys.h"
#include "engine/io/Store.h"

using engine::store;

namespace {

/// Where the state digit of an entry "scheme,1;" stands, or npos. A scheme that only begins a longer one
/// has no entry: the character there belongs to the other's name.
std::size_t stateAt(const std::string& entries, const std::string& scheme) {
    const std::size_t start = entries.find(scheme + ',');
    const std::size_t digit = start + scheme.size() + 1;
    return start != std::string::npos && digit < entries.size() ? digit : std::string::npos;
}

}  // namespace

void DownloadAppUtil::addTolistAppDownload(const std::string& scheme) {
    if (checkAppDownload(scheme)) return;
    const std::string schemes = store().getString(keys::kPromotedApps2);
    store().setString(keys::kPromotedApps2, schemes.empty() ? scheme : schemes + ';' + scheme);
}

bool DownloadAppUtil::checkAppDownload(const std::string& scheme) {
    return store().getString(keys::kPromotedApps2).find(scheme) != std::string::npos;
}

void DownloadAppUtil::addTolistAppStep1(const std::string& scheme, int state) {
    std::string entries = store().getString(keys::kPromotedApps1);
    const auto digit = static_cast<char>('0' + std::clamp(state, 0, 9));
    if (const std::size_t place = stateAt(entries, scheme); place != std::string::npos) {
        entries[place] = digit;
    } else {
        entries += scheme + ',' + digit + ';';
    }
    store().setString(keys::kPromotedApps1, entries);
}

void DownloadAppUtil::removeAppStep1(const std::string& scheme) {
    std::string entries = store().getString(keys::kPromotedApps1);
    const std::size_t place = stateAt(entries, scheme);
    if (place == std::string::npos) return;
    store().setString(keys::kPromotedApps1, entries.erase(place - scheme.size() - 1, scheme.size() + 3));
}

int DownloadAppUtil::checkAppStep1(const std::string& scheme) {
    const std::string entries = store().getString(keys::kPromotedApps1);
    const std::size_t place = stateAt(entries, scheme);
    if (place == std::string::npos) return -1;
    return entries[place] == '0' ? 0 : 1;
}
