#pragma once

#include <string>

struct DataPlayConfig;

/// Remote configuration, gift codes and analytics. Game thread only.
class FIRHelper {
public:
    /// The remote ad configuration, in the order it is delivered.
    struct AdConfig {
        std::string moreGamesLink;
        /// Ad networks for videos and full-screen ads alike, as in "2,0,1".
        std::string networks;
        std::string opponentsLink;
        int videosPerDay = 0;
        int videoSpacingMs = 0;
        int unused = 0;
        int fullSpacingMs = 0;
        int appVersion = 0;
        // The three spare values are kept, and read by nothing.
        int spareStored = 0;
        int spareNumber = 200;
        std::string spareText;
        int onlineSwitch = 1;
    };

    static FIRHelper* getInstance();
    FIRHelper();

    void getConfigAds() const;
    void getGiftCode() const;
    void getEvent() const;
    void getDataEvent() const { getConfigAds(); }

    void logEvent(const std::string& name, int value) const;
    void logEvent(const std::string& name, const std::string& value) const;
    void logEvent(const std::string& name, const std::string& key, const std::string& value) const;
    void logEventSelectContent(const std::string& name, const std::string& type) const;
    void logEventSelectContent(const std::string& name, const std::string& type, const std::string& id) const;

    // The Java layer has no methods for these, so nothing is sent.

    void logEventLevelUp(int /*level*/, const std::string& /*character*/) const {}
    void setUserPropertyString(const std::string& /*name*/, const std::string& /*value*/) const {}
    void postDataPlay(const DataPlayConfig& /*record*/) const {}
    void onAUto() const {}

    // Answers from the Java layer.

    void onConfigAds(const AdConfig& config);
    /// The HP divisor and the three multipliers come in hundredths, the boss's fire time in tenths.
    void onconfigPlay(int hpDivisor, int defenseDivisor, int bossFireTime, int hpMultiplier,
                      int defenseMultiplier, int attackMultiplier);
    void addGiftCode(const std::string& code, int active, int gold, int gems, int item, int itemCount,
                     int cardHero, int cardCount, int hero);
    /// Links take effect at the next start.
    void onLinkHero(int index, const std::string& bossLink, const std::string& heroLink);
    void onLinkLevel(int index, const std::string& link);
    void onEvent() {}

    /// 1 allows the online entry.
    int onlineSwitch;

private:
    AdConfig lastConfig_;
};
