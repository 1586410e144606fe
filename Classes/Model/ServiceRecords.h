#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Store;
}

/// What the game keeps of the services around it: the pacing of ads and the day's videos, what remote
/// configuration last said, the promoted apps, the friends invited and the best score sent. Each is kept in
/// the store under its own key.
class ServiceRecords {
public:
    explicit ServiceRecords(engine::Store& store) : store_(store) {}

    // Ads.

    void setVideosLeft(int videos);
    /// Starts a new day of videos, with so many to watch.
    void startVideoDay(int videos);
    void markAdGiftTaken();
    void setFullAdOrder(std::string_view networks);
    void setVideoOrder(std::string_view networks);
    void setVideoPacing(int videosPerDay, int spacingMs);
    void setFullAdSpacing(int spacingMs);

    // Remote configuration.

    void setAppVersion(int version);
    void setMoreGamesLink(std::string_view link);
    void setOnlineConfig(std::string_view opponentsLink, int spare, int onlineSwitch);
    void setFighterLinks(int index, std::string_view heroLink, std::string_view bossLink);
    void setLevelLink(int level, std::string_view link);

    // The social network and the promoted apps.

    /// Remembers the friends not invited before, and answers them.
    std::vector<std::string> addInvitedFriends(const std::vector<std::string>& ids);
    /// Keeps the best score that was sent.
    void noteScoreSent(int score);
    void setPromotedApps(std::string_view states);
    void setDownloadedApps(std::string_view schemes);

private:
    engine::Store& store_;
};
