#pragma once

#include <string>
#include <vector>

#include "ParserData/Records.h"

/// Achievements, the day's missions and the mission chests. A type stands for the first record that has it;
/// a type without a record is never complete and ignores reports. Game thread only.
class MissionManager {
public:
    static constexpr int kMissionsPerDay = 5;

    static MissionManager* getInstance();

    /// In file order. Each reads its file when first asked.
    const std::vector<InfoAchievement>& achievements();
    const std::vector<InfoMission>& missions();
    const std::vector<InfoMission>& chests();

    const InfoAchievement* getAchievement(AchievementType type);
    /// Reports are dropped once their goal is complete.
    void addInfoAchievement(AchievementType type, int amount);
    void setInfoAchievement(AchievementType type, int value);
    bool checkAchievement(AchievementType type);
    int getValueAchievement(AchievementType type);
    /// True once the gifts have been taken.
    bool checkGiftAchievement(AchievementType type);
    /// Pays once. The caller tests completion, here and for missions and chests.
    void recvGiftAchievement(AchievementType type);
    /// True when some achievement has gifts waiting.
    bool checkNotiAchievement();

    const InfoMission* getMission(MissionType type);
    /// Counts whether or not the mission is among today's.
    void addInfoMission(MissionType type, int amount);
    void setInfoMission(MissionType type, int value);
    bool checkMission(MissionType type);
    int getValueMission(MissionType type);
    bool checkGiftMission(MissionType type);
    void recvGiftMission(MissionType type);
    /// True when a mission's gift or a chest within reach waits to be taken.
    bool checkNotiMission();

    /// Today's missions; on a new day they are drawn afresh and all progress starts over.
    std::vector<InfoMission> getListDailyMission();
    /// Stores today's date, and says whether another one was there.
    bool checkResetMission();
    void resetMission();

    /// How many of today's missions are complete.
    int getProgressGift();
    /// Takes a chest's `keyGift`; true once it has been opened.
    bool checkProgressGift(const std::string& key) const;
    void recvProgressGift(int chest);

private:
    const std::vector<InfoMission>& today();
    void drawMissions();
    void restoreMissions();

    std::vector<InfoAchievement> achievements_;
    std::vector<InfoMission> missions_;
    std::vector<InfoMission> today_;
    std::vector<InfoMission> chests_;
};
