#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Model/Catalogue.h"
#include "Model/GameTypes.h"
#include "Model/GiftState.h"
#include "Model/HeroRoster.h"
#include "Model/PlayerProgress.h"
#include "Model/Preferences.h"
#include "Model/ServiceRecords.h"
#include "Model/Tuning.h"
#include "Model/Wallet.h"
#include "ParserData/DataPlayConfig.h"
#include "ParserData/FighterLook.h"
#include "ParserData/Readers.h"
#include "ParserData/Records.h"

namespace engine {
class Store;
}
struct PlayerModel;

/// What a game server keeps of a player who signs in.
struct ServerHoldings {
    int gems = 0;
    int gold = 0;
    int wins = 0;
    int losses = 0;
};

/// The player's profile with the rules that change it, and the loaded configuration: the one door to the
/// parts that hold them (`Wallet`, `HeroRoster`, `PlayerProgress`, `GiftState`, `Catalogue`). Every change
/// reaches the store in the same call; none refreshes the screen or opens a popup. Asking for a record out of
/// range gives the nearest one. Game thread only.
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

    /// On the running engine's store.
    GameManager();
    /// Every part keeps its values in `store`, which must outlive this object.
    explicit GameManager(engine::Store& store);

    Tuning tuning;
    Versus versus;

    Preferences& preferences() { return preferences_; }
    ServiceRecords& serviceRecords() { return records_; }

    // Loading and the configuration (GameManager.cpp).

    /// `player` must outlive the run's use of this object.
    void loadDataGame(PlayerModel* player);
    void freeData();

    /// Never null. The records stay in place for the run, but a download may refill them between two frames.
    Hero* getHero(int hero) { return catalogue_.hero(hero); }
    Hero* getBoss(int boss) { return catalogue_.boss(boss); }
    LevelMap* getLevelMap(int level) { return catalogue_.level(level); }
    const UIHeroConfig& heroLook(int hero) const { return catalogue_.heroLook(hero); }
    const UIHeroConfig& bossLook(int boss) const { return catalogue_.bossLook(boss); }
    BaseItemPlay& battleItem(BattleItem item) { return catalogue_.battleItem(item); }
    const std::vector<SkillHeroConfig>& skills() const { return catalogue_.skills(); }
    const std::vector<BulletConfig>& bullets() const { return catalogue_.bullets(); }
    const std::vector<DataPlayConfig>& recordedOpponents() const { return catalogue_.recordedOpponents(); }
    const std::vector<InfoRank>& ranking(Ranking which) const { return catalogue_.ranking(which); }

    /// Each reads its file when first asked, and may be shorter than a screen expects.
    const std::vector<DailyGiftM>& dailyGifts() { return catalogue_.dailyGifts(); }
    const std::vector<OnlineGiftM>& onlineGifts() { return catalogue_.onlineGifts(); }
    const std::vector<SpinGift>& wheelPrizes() { return catalogue_.wheelPrizes(); }
    const std::vector<MapSelect>& mapPositions() { return catalogue_.mapPositions(); }

    /// Replace the recorded opponents, and take a ranking reply with the player's own place; false for
    /// nothing.
    bool takeRecordedOpponents(readers::List<DataPlayConfig> read);
    /// Where remote configuration said the recorded opponents are kept; empty for the assets' own list.
    static std::string opponentsAddress();
    void readBuiltInOpponents();
    bool takeRanking(Ranking which, std::optional<readers::RankReply> reply);

    // The wallet (Wallet.cpp). A negative amount spends, and is refused with false if too little is there.

    int getGold() const { return wallet_.gold(); }
    bool addGold(int amount) { return wallet_.addGold(amount); }
    int getGem() const { return wallet_.gems(); }
    bool addGem(int amount) { return wallet_.addGems(amount); }
    int getItem(BattleItem item) const { return wallet_.items(item); }
    bool AddItem(int count, BattleItem item) { return wallet_.addItems(item, count); }
    int getCard(int hero) const { return wallet_.cards(hero); }
    bool AddCard(int count, int hero) { return wallet_.addCards(hero, count); }
    int getWin() const { return wallet_.wins(); }
    void addWin(int count) { wallet_.addWins(count); }
    int getLose() const { return wallet_.losses(); }
    void addLose(int count) { wallet_.addLosses(count); }
    /// Credits a reward by its kind: every reward, from a battle, a goal or the shop, is paid through here.
    void grant(const Item4Play& reward);
    /// A rewarded video in a battle's briefing pays one of the item.
    bool rcvVideoItem(BattleItem item) { return AddItem(1, item); }
    /// One of the item, used in battle.
    bool spendBattleItem(BattleItem item) { return AddItem(-1, item); }
    /// Takes the versus stake; false, taking nothing, when the gold falls short.
    bool takeVersusStake() { return addGold(-versus.stake); }
    /// A sign-in fills each balance that is empty with what the server keeps.
    void takeServerHoldings(const ServerHoldings& kept);
    /// Tops the gold up to `amount`, for a lesson that spends it.
    void topUpGold(int amount);

    // Heroes (HeroRoster.cpp).

    int currentHeroIndex() const { return heroes_.current(); }
    Hero* getCurrHero() { return getHero(heroes_.current()); }
    void setCurrHero(int hero) { heroes_.setCurrent(hero); }

    /// True while the hero is locked.
    bool getStateLockHero(int hero) { return heroes_.locked(hero); }
    int getLevelHero(int hero) { return heroes_.level(hero); }
    int getRankHero(int hero) { return heroes_.rank(hero); }
    bool isLimitLevel(int hero) { return heroes_.atLastLevel(hero); }
    bool isLimitRank(int hero) { return heroes_.atLastRank(hero); }

    int getGoldNeedUnlock(int hero) { return getHero(hero)->unlockGold; }
    int getGemNeedUnlock(int hero) { return getHero(hero)->unlockGem; }
    Card getCardNeedUnlock(int hero) { return heroes_.cardsToUnlock(hero); }
    /// All 0 at the last step.
    int getGoldNeedUpLevel(int hero) { return heroes_.goldToRaiseLevel(hero); }
    int getGemNeedUpLevel(int hero) { return heroes_.gemsToRaiseLevel(hero); }
    Card getCardNeedUpRank(int hero) { return heroes_.cardsToRaiseRank(hero); }

    UpgradeResult unlockHeroBuyGold(int hero);
    UpgradeResult unlockHeroBuyGem(int hero);
    UpgradeResult unlockHeroBuyCard(int hero);
    /// Free of charge.
    UpgradeResult unlockHeroBuyInapp(int hero) { return heroes_.unlockFree(hero); }
    UpgradeResult upherolevelByGold(int hero);
    UpgradeResult upherolevelByGem(int hero);
    UpgradeResult upherorank(int hero) { return heroes_.raiseRank(hero); }
    /// Rewarded videos still to be watched to unlock `HeroRoster::kVideoHero`.
    int videosToUnlockHero() const { return heroes_.videosToUnlock(); }
    /// Counts a watched video, and answers whether it was the last and unlocked the hero.
    bool countVideoForHero() { return heroes_.countVideo(); }
    /// These two ignore arguments out of range, and the first never lowers a level.
    void setHeroLevel(int hero, int level) { heroes_.setLevel(hero, level); }
    void setHeroRank(int hero, int rank) { heroes_.setRank(hero, rank); }

    /// At the level and rank the player's hero has.
    FighterStats heroStats(int hero) { return heroes_.stats(hero); }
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

    // Experience, mana, the map and the rating prompt (PlayerProgress.cpp).

    /// From 0; shown as one more.
    int getLevelPlayer() const { return progress_.level(); }
    int getxp() const { return progress_.experience(); }
    int getxpNeed4Level() const { return progress_.experienceToNextLevel(); }
    /// Gains at most one level; what is left over counts at the next call. Announcing it is the caller's.
    bool addXp(int amount) { return progress_.addExperience(amount); }
    /// Without looking for a level-up.
    bool _addXp(int amount) { return progress_.addExperienceOnly(amount); }
    void upLevelPlayer() { progress_.raiseLevel(); }

    int getMana() { return progress_.mana(); }
    /// Seconds to the next point. Negative when the pool is full, and possibly just after a refill.
    int getTimeCountMana() { return progress_.manaCountdown(); }
    bool addMana(int amount) { return progress_.addMana(amount); }
    /// Takes the mana of a battle; false, taking nothing, when too little is left.
    bool payForBattle() { return addMana(-kManaPerBattle); }

    /// The highest level that may be played.
    int getMaplevelUnlock() const { return progress_.unlockedLevel(); }
    void unlockMapLevel(int wonLevel) { progress_.unlockAfter(wonLevel); }
    int getStarMaplevel(int level) const { return progress_.stars(level); }
    /// Stars never fall.
    void setStarMaplevel(int level, int stars);

    void addTimesToShowRate() { progress_.countWinForRating(); }
    /// Whether the rating popup is due now; the caller opens it.
    bool checkShowRate() { return progress_.ratingDue(); }
    void setNoRate() { progress_.declineRating(); }
    void resetRate() { progress_.resetRating(); }

    // Gifts, the wheel and gift codes (GiftState.cpp, and the crediting in GameManagerGifts.cpp). Taking a
    // gift does not test that it is due.

    int dailyGiftStep() const { return gifts_.dailyStep(); }
    void _checkDailygift() { gifts_.checkDaily(); }
    /// True while today's gift has not been taken.
    bool isRcvDailygift() { return gifts_.dailyReady(); }
    void rcvDailyGift();

    int onlineGiftStep() const { return gifts_.onlineStep(); }
    void updateOnlineGift(float seconds) { gifts_.countDownOnline(seconds); }
    /// Whole seconds to wait; 0 when the gift is ready.
    int getStatusOnlineGift() const { return gifts_.onlineWait(); }
    void rcvOnlineGift();

    /// Grants the day's free turn first, when that is due.
    int getTurnSpin() { return gifts_.wheelTurns(); }
    void subTurnSpin() { gifts_.useWheelTurn(); }
    void addTurnSpin(int turns) { gifts_.addWheelTurns(turns); }

    void pushGiftCode(GiftCodeM code) { gifts_.pushCode(std::move(code)); }
    /// Null for a code that is unknown, inactive or used. Good until the next `pushGiftCode`.
    const GiftCodeM* findGiftCode(std::string typed) { return gifts_.findCode(std::move(typed)); }
    /// Answers what it gave, for the player to be told.
    std::string rcvGiftCode(const GiftCodeM& code);
    /// Remembers a code as used.
    void addGiftCode(std::string code) { gifts_.markRedeemed(std::move(code)); }
    /// Takes a turn of the wheel, unless it is `free`, and pays the prize of `segment`; a card goes to a hero
    /// drawn by chance. Answers the prize as paid; a wheel without prizes pays nothing and takes no turn.
    SpinGift takeWheelTurn(int segment, bool free);

    // Rivals (GameManagerRivals.cpp).

    /// Good until the next call. Null only when the file has no users.
    const UserClient* nextUser();
    /// Starts over from the first user when the index lies beyond a file of `count`.
    void checkIdxUser(int count);
    /// The recorded opponent who gives the current hero the most even fight; null when there is none.
    const DataPlayConfig* findDataforplayonline();

private:
    friend void cacheHeroConfig(int hero, std::string_view text);
    friend void cacheBossConfig(int boss, std::string_view text);
    friend void cacheLevelConfig(int level, std::string_view text);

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
    /// Takes a window of the bot-user file.
    void takeBotUsers(readers::List<UserClient> users);

    engine::Store& store_;
    Catalogue catalogue_;
    Wallet wallet_{store_};
    HeroRoster heroes_{store_, wallet_, catalogue_.heroes()};
    PlayerProgress progress_{store_};
    GiftState gifts_{store_};
    BotUsers botUsers_;
    PlayerModel* player_ = nullptr;
    Preferences preferences_{store_};
    ServiceRecords records_{store_};
};

/// For a downloaded description: when it is valid, refills the record and keeps the text for later starts.
void cacheHeroConfig(int hero, std::string_view text);
void cacheBossConfig(int boss, std::string_view text);
void cacheLevelConfig(int level, std::string_view text);
