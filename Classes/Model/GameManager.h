#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Model/GameTypes.h"
#include "Model/Tuning.h"
#include "ParserData/DataPlayConfig.h"
#include "ParserData/FighterLook.h"
#include "ParserData/Records.h"

struct PlayerModel;

/// What a hero's next rank, or its unlocking, costs in cards.
struct Card {
    int hero = 0;
    /// Whose cards pay.
    int cardHero = 0;
    int count = 0;

    bool operator==(const Card&) const = default;
};

/// The player's profile with the rules that change it, and the loaded configuration. Every change reaches the
/// store in the same call; none refreshes the screen. Asking for a record out of range gives the nearest one.
/// Game thread only.
class GameManager {
public:
    struct Versus {
        /// Against the game server, not a recorded opponent.
        bool onServer = false;
        int stake = 0;
        MatchState state = MatchState::None;
        bool rivalAgain = false;
    };

    static GameManager* Instance();

    Tuning tuning;
    Versus versus;

    // Loading and the configuration (GameManager.cpp).

    /// `player` must outlive the run's use of this object.
    void loadDataGame(PlayerModel* player);
    void freeData();

    /// Never null. The records stay in place for the run, but a download may refill them between two frames.
    Hero* getHero(int hero);
    Hero* getBoss(int boss);
    LevelMap* getLevelMap(int level);
    const UIHeroConfig& heroLook(int hero) const;
    const UIHeroConfig& bossLook(int boss) const;
    BaseItemPlay& battleItem(BattleItem item);
    const std::vector<SkillHeroConfig>& skills() const { return skills_; }
    const std::vector<BulletConfig>& bullets() const { return bullets_; }
    const std::vector<DataPlayConfig>& recordedOpponents() const { return recordedOpponents_; }
    const std::vector<InfoRank>& ranking(Ranking which) const;

    /// Each reads its file when first asked, and may be shorter than a screen expects.
    const std::vector<DailyGiftM>& dailyGifts();
    const std::vector<OnlineGiftM>& onlineGifts();
    const std::vector<SpinGift>& wheelPrizes();
    const std::vector<MapSelect>& mapPositions();

    // Counters (GameManagerCounters.cpp). A negative amount spends, and is refused with false if too little
    // is there.

    int getGold() const;
    bool addGold(int amount);
    int getGem() const;
    bool addGem(int amount);
    int getItem(BattleItem item) const;
    bool AddItem(int count, BattleItem item);
    int getCard(int hero) const;
    bool AddCard(int count, int hero);
    int getWin() const;
    void addWin(int count);
    int getLose() const;
    void addLose(int count);
    /// Credits a reward by its kind.
    void grant(const Item4Play& reward);

    // Heroes (GameManagerHeroes.cpp).

    int currentHeroIndex() const { return currentHero_; }
    Hero* getCurrHero() { return getHero(currentHero_); }
    void setCurrHero(int hero);

    /// True while the hero is locked.
    bool getStateLockHero(int hero);
    int getLevelHero(int hero);
    int getRankHero(int hero);
    bool isLimitLevel(int hero);
    bool isLimitRank(int hero);

    int getGoldNeedUnlock(int hero) { return getHero(hero)->unlockGold; }
    int getGemNeedUnlock(int hero) { return getHero(hero)->unlockGem; }
    Card getCardNeedUnlock(int hero);
    /// All 0 at the last step.
    int getGoldNeedUpLevel(int hero);
    int getGemNeedUpLevel(int hero);
    Card getCardNeedUpRank(int hero);

    UpgradeResult unlockHeroBuyGold(int hero);
    UpgradeResult unlockHeroBuyGem(int hero);
    UpgradeResult unlockHeroBuyCard(int hero);
    /// Free of charge.
    UpgradeResult unlockHeroBuyInapp(int hero);
    UpgradeResult upherolevelByGold(int hero);
    UpgradeResult upherolevelByGem(int hero);
    UpgradeResult upherorank(int hero);
    /// These two ignore arguments out of range, and the first never lowers a level.
    void setHeroLevel(int hero, int level);
    void setHeroRank(int hero, int rank);

    /// At the level and rank the player's hero has.
    FighterStats heroStats(int hero);
    float getAttchHero(int hero) { return heroStats(hero).attack; }
    float getDefenseHero(int hero) { return heroStats(hero).defense; }
    float getbloodHero(int hero) { return heroStats(hero).hp; }
    float getAttchHero(int hero, int level, int rank) { return getHero(hero)->statsAt(level, rank).attack; }
    float getDefenseHero(int hero, int level, int rank) {
        return getHero(hero)->statsAt(level, rank).defense;
    }
    float getbloodHero(int hero, int level, int rank) { return getHero(hero)->statsAt(level, rank).hp; }
    /// At the last and at the first level, both at the first rank.
    float getmaxAttchHero(int hero) { return getAttchHero(hero, getHero(hero)->lastLevel(), 0); }
    float getmaxDefenseHero(int hero) { return getDefenseHero(hero, getHero(hero)->lastLevel(), 0); }
    float getmaxbloodHero(int hero) { return getbloodHero(hero, getHero(hero)->lastLevel(), 0); }
    float getminAttchHero(int hero) { return getAttchHero(hero, 0, 0); }
    float getminDefenseHero(int hero) { return getDefenseHero(hero, 0, 0); }
    float getminbloodHero(int hero) { return getbloodHero(hero, 0, 0); }

    // Experience, mana, the map and the rating prompt (GameManagerProgress.cpp).

    /// From 0; shown as one more.
    int getLevelPlayer() const;
    int getxp() const;
    int getxpNeed4Level() const;
    /// Gains at most one level; what is left over counts at the next call.
    bool addXp(int amount);
    /// Without looking for a level-up.
    bool _addXp(int amount);
    void upLevelPlayer();

    int getMana();
    /// Seconds to the next point. Negative when the pool is full, and possibly just after a refill.
    int getTimeCountMana();
    bool addMana(int amount);

    /// The highest level that may be played.
    int getMaplevelUnlock() const;
    void unlockMapLevel(int wonLevel);
    int getStarMaplevel(int level) const;
    /// Stars never fall.
    void setStarMaplevel(int level, int stars);

    void addTimesToShowRate();
    /// Opens the rating popup when it is due, and says whether it did.
    bool checkShowRate();
    void setNoRate();
    void resetRate();

    // Gifts, the wheel and gift codes (GameManagerGifts.cpp). Taking a gift does not test that it is due.

    int dailyGiftStep() const { return dailyGiftStep_; }
    void _checkDailygift();
    /// True while today's gift has not been taken.
    bool isRcvDailygift();
    void rcvDailyGift();

    int onlineGiftStep() const { return onlineGiftStep_; }
    void updateOnlineGift(float seconds);
    /// Whole seconds to wait; 0 when the gift is ready.
    int getStatusOnlineGift() const { return onlineGiftShown_; }
    void rcvOnlineGift();

    /// Grants the day's free turn first, when that is due.
    int getTurnSpin();
    void subTurnSpin();
    void addTurnSpin(int turns);

    void pushGiftCode(GiftCodeM code);
    /// Null for a code that is unknown, inactive or used. Good until the next `pushGiftCode`.
    const GiftCodeM* findGiftCode(std::string typed);
    void rcvGiftCode(const GiftCodeM& code);
    /// Remembers a code as used.
    void addGiftCode(std::string code);

    // Rivals (GameManagerRivals.cpp).

    /// Good until the next call. Null only when the file has no users.
    const UserClient* nextUser();
    /// Starts over from the first user when the index lies beyond a file of `count`.
    void checkIdxUser(int count);
    /// The recorded opponent who gives the current hero the most even fight; null when there is none.
    const DataPlayConfig* findDataforplayonline();

private:
    friend class ParserJson;

    /// The delivered codes, which may run to many thousands: the texts as delivered, and of each lower-cased
    /// text the first code that is active.
    struct GiftCodes {
        std::unordered_set<std::string> delivered;
        std::unordered_map<std::string, GiftCodeM> active;
    };

    /// The part of the bot-user file that is in memory.
    struct BotUsers {
        static constexpr int kWindowSize = 500;

        std::vector<UserClient> window;
        /// Places in the file: of the user handed out last, and of the window's first. -1 for none.
        int index = -1;
        int start = -1;
    };

    void loadProfile();
    void loadConfiguration();
    void loadGiftState();
    UpgradeResult unlockHero(int hero, const std::string& currencyKey, int price);
    UpgradeResult raiseHeroLevel(int hero, const std::string& currencyKey, int price);
    void setOnlineGiftWait(float seconds);

    std::array<Hero, kHeroCount> heroes_;
    std::array<Hero, kBossCount> bosses_;
    std::array<LevelMap, kLevelCount> levels_;
    std::array<UIHeroConfig, kHeroCount> heroLooks_;
    std::array<UIHeroConfig, kBossCount> bossLooks_;
    std::array<BaseItemPlay, kBattleItemCount> battleItems_;
    std::vector<SkillHeroConfig> skills_;
    std::vector<BulletConfig> bullets_;
    std::vector<DailyGiftM> dailyGifts_;
    std::vector<OnlineGiftM> onlineGifts_;
    std::vector<SpinGift> wheelPrizes_;
    std::vector<MapSelect> mapPositions_;
    std::vector<DataPlayConfig> recordedOpponents_;
    std::array<std::vector<InfoRank>, kRankingCount> rankings_;
    GiftCodes giftCodes_;
    BotUsers botUsers_;

    PlayerModel* player_ = nullptr;
    int currentHero_ = 0;
    int dailyGiftStep_ = 0;
    bool dailyGiftReady_ = false;
    int onlineGiftStep_ = 0;
    float onlineGiftSeconds_ = 0;
    int onlineGiftShown_ = 0;
    bool ratingArmed_ = false;
};

/// For a downloaded description: when it is valid, refills the record and keeps the text for later starts.
void cacheHeroConfig(int hero, std::string_view text);
void cacheBossConfig(int boss, std::string_view text);
void cacheLevelConfig(int level, std::string_view text);
