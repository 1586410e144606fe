/*
 * Stores what ads, remote configuration and the social network report, mostly one plain write for
 * each value. Three methods do more: startVideoDay puts a date beside the count, addInvitedFriends
 * merges into a stored list, and noteScoreSent writes only a higher score. Nothing is cached, so
 * each call works on what the store holds at that moment.
 */
#include "Model/ServiceRecords.h"

#include <algorithm>

#include "Base/StringUtil.h"
#include "Model/StoreKeys.h"
#include "Model/StoredDate.h"
#include "engine/io/Store.h"

// Leaves the date alone, so the count still belongs to the day that startVideoDay last stored.
void ServiceRecords::setVideosLeft(int videos) {
    store_.setInt(keys::kVideosLeft, videos);
}

void ServiceRecords::startVideoDay(int videos) {
    setVideosLeft(videos);
    // Kept as text with the day first; whatever compares it with today has to use the same form.
    store_.setString(keys::kVideosDate, StoredDate::today().dayFirst());
}

void ServiceRecords::markAdGiftTaken() {
    store_.setString(keys::kAdGiftDate, StoredDate::today().dayFirst());
}

void ServiceRecords::setFullAdOrder(std::string_view networks) {
    store_.setString(keys::kFullAdOrder, networks);
}

void ServiceRecords::setVideoOrder(std::string_view networks) {
    store_.setString(keys::kVideoOrder, networks);
}

void ServiceRecords::setVideoPacing(int videosPerDay, int spacingMs) {
    store_.setInt(keys::kVideoQuota, videosPerDay);
    store_.setInt(keys::kVideoInterval, spacingMs);
}

void ServiceRecords::setFullAdSpacing(int spacingMs) {
    store_.setInt(keys::kFullAdInterval, spacingMs);
}

void ServiceRecords::setAppVersion(int version) {
    store_.setInt(keys::kAppVersion, version);
}

void ServiceRecords::setMoreGamesLink(std::string_view link) {
    store_.setString(keys::kMoreGamesLink, link);
}

void ServiceRecords::setOnlineConfig(std::string_view opponentsLink, int spare, int onlineSwitch) {
    store_.setString(keys::kOpponentsUrl, opponentsLink);
    store_.setInt(keys::kRemoteSgc, spare);
    store_.setInt(keys::kOnlinePlayState, onlineSwitch);
}

// One index serves both links: the hero and the boss at that place each have a key built from it.
void ServiceRecords::setFighterLinks(int index, std::string_view heroLink, std::string_view bossLink) {
    store_.setString(keys::heroUrl(index), heroLink);
    store_.setString(keys::bossUrl(index), bossLink);
}

void ServiceRecords::setLevelLink(int level, std::string_view link) {
    store_.setString(keys::levelUrl(level), link);
}

// The list is one string with commas between the ids. With "a,b" stored, the ids b and c leave
// "a,b,c" and answer just c.
std::vector<std::string> ServiceRecords::addInvitedFriends(const std::vector<std::string>& ids) {
    std::string stored = store_.getString(keys::kInvitedFriends);
    const std::vector<std::string> known = StringUtil::split(stored, ',');
    std::vector<std::string> fresh;
    for (const std::string& id : ids) {
        // An empty id would put an empty entry between two commas, so it is passed over like a
        // known one.
        if (id.empty() || std::ranges::find(known, id) != known.end()) continue;
        fresh.push_back(id);
        stored += stored.empty() ? id : ',' + id;
    }
    // One write after the loop covers all new friends, and none is made when there are no new
    // ones.
    if (!fresh.empty()) store_.setString(keys::kInvitedFriends, stored);
    return fresh;
}

void ServiceRecords::noteScoreSent(int score) {
    // An equal or lower score leaves the stored one untouched.
    if (store_.getInt(keys::kBestScoreSent) < score) store_.setInt(keys::kBestScoreSent, score);
}

void ServiceRecords::setPromotedApps(std::string_view states) {
    store_.setString(keys::kPromotedApps1, states);
}

void ServiceRecords::setDownloadedApps(std::string_view schemes) {
    store_.setString(keys::kPromotedApps2, schemes);
}
