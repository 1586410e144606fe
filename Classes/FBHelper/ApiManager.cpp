/*
 * Goes through the heroes, bosses and levels and downloads each one that has a stored address,
 * handing the text to the matching cache function under its index.
 */
#include "FBHelper/ApiManager.h"

#include "FBHelper/DataLoader.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "engine/io/Store.h"

namespace {

constexpr std::size_t kShortestAddress = 6;

void download(const std::string& addressKey, int index, void (*cache)(int, std::string_view)) {
    const std::string address = engine::store().getString(addressKey);
    // An address shorter than six characters, an empty one included, counts as none, and that
    // entry is skipped.
    if (address.size() < kShortestAddress) return;
    // The index and cache function are captured by value, so the callback needs nothing from this
    // call's stack.
    DataLoader::loadData(address, nullptr, nullptr, [=](const char* text) { cache(index, text); });
}

}  // namespace

void ApiManager::getDataPlay() {
    static_assert(kHeroCount == kBossCount, "their addresses come in pairs");
    for (int index = 0; index < kHeroCount; ++index) {
        download(keys::heroUrl(index), index, &cacheHeroConfig);
        download(keys::bossUrl(index), index, &cacheBossConfig);
    }
    for (int index = 0; index < kLevelCount; ++index) {
        download(keys::levelUrl(index), index, &cacheLevelConfig);
    }
}
