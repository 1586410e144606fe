#pragma once

#include <optional>
#include <string>
#include <vector>

#include "FBHelper/FIRHelper.h"

namespace desktop {

/// What stands in for a phone's accounts and remote database.
struct JavaAnswers {
    /// The battle's numbers, in the units the remote database keeps them in.
    struct Battle {
        int hpDivisorPercent = 200;
        int defenseDivisor = 300;
        int bossFireTenths = 30;
        int hpPercent = 100;
        int defensePercent = 100;
        int attackPercent = 100;
    };

    struct GiftCode {
        std::string code;
        int gold = 0;
        int gems = 0;
        int item = -1;
        int itemCount = 0;
        int cardHero = -1;
        int cardCount = 0;
        int hero = 0;
    };

    struct FighterLinks {
        int index = 0;
        std::string hero;
        std::string boss;
    };

    struct LevelLink {
        int index = 0;
        std::string level;
    };

    std::string accountId = "local";
    std::string displayName = "Player";
    std::string deviceId = "desktop";
    /// What is left out is not delivered, so the values of the last run stay in force.
    std::optional<FIRHelper::AdConfig> ads;
    std::optional<Battle> battle;
    std::vector<FighterLinks> fighterLinks;
    std::vector<LevelLink> levelLinks;
    std::vector<GiftCode> giftCodes;
};

}  // namespace desktop
