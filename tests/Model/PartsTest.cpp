// Each part of the model on a small store of its own, without the engine or the configuration files.

#include <gmock/gmock.h>

#include <climits>
#include <memory>
#include <stdexcept>

#include "Model/GameManager.h"
#include "Model/GiftState.h"
#include "Model/HeroRoster.h"
#include "Model/PlayerModel.h"
#include "Model/PlayerProgress.h"
#include "Model/Preferences.h"
#include "Model/ServiceRecords.h"
#include "Model/Wallet.h"
#include "engine/core/Clock.h"
#include "engine/io/Store.h"
#include "support/TempFolder.h"

using engine::Store;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A store in a folder of its own, and the clock held at noon on 3 January 2025.
class SmallStore : public testing::Test {
protected:
    // Milliseconds since the Unix epoch. Noon UTC leaves the local date unchanged in time zones
    // less than twelve hours away.
    static constexpr std::int64_t kNoonMs = 1'735'905'600'000;

    SmallStore() {
        engine::clock::hold(kNoonMs);
        store = open(folder);
    }
    // Closes the store while its folder still exists, then releases the clock, which is global and
    // would otherwise stay held for later tests.
    ~SmallStore() override {
        store.reset();
        engine::clock::hold(std::nullopt);
    }

    // Throws because GoogleTest's ASSERT macros cannot be used in a constructor or in a function
    // that returns a value. GoogleTest reports the exception as a failure.
    static std::unique_ptr<Store> open(const TempFolder& where) {
        std::string error;
        std::unique_ptr<Store> opened = Store::open(where.path(), error);
        if (!opened) throw std::runtime_error(error);
        return opened;
    }

    /// Saves, and opens the store again as the next start would.
    void reopen() {
        // The old store is closed first; a plain assignment would open the second while the first
        // was still open. Parts built on the old store must not be used afterwards, so tests build
        // new ones.
        store.reset();
        store = open(folder);
    }

    // Counts from the fixed noon, not from the current held time, so calling it twice with 1 still
    // gives 4 January.
    static void passDays(int days) { engine::clock::hold(kNoonMs + std::int64_t{days} * 86'400'000); }

    TempFolder folder;
    std::unique_ptr<Store> store;
};

using WalletPart = SmallStore;

TEST_F(WalletPart, KeepsItsBalancesInItsOwnStoreAndSpendsOnlyWhatIsThere) {
    // A second store shows that no balance is shared between wallets through global state.
    TempFolder otherFolder;
    const std::unique_ptr<Store> other = open(otherFolder);
    Wallet wallet(*store);
    Wallet untouched(*other);
    const struct {
        const char* what;
        std::function<bool(Wallet&, int)> add;
        std::function<int(const Wallet&)> held;
    } balances[]{
        {"gold", &Wallet::addGold, &Wallet::gold},
        {"gems", &Wallet::addGems, &Wallet::gems},
        {"fog items", [](Wallet& w, int n) { return w.addItems(BattleItem::Fog, n); },
         [](const Wallet& w) { return w.items(BattleItem::Fog); }},
        {"cards of hero 6", [](Wallet& w, int n) { return w.addCards(6, n); },
         [](const Wallet& w) { return w.cards(6); }},
    };
    for (const auto& each : balances) {
        SCOPED_TRACE(each.what);
        // From 10, taking 11 is refused, and so is INT_MIN, whose negation does not fit an int.
        // Adding INT_MAX to 10 would overflow, so the call succeeds and the balance stops at
        // INT_MAX.
        EXPECT_TRUE(each.add(wallet, 10));
        EXPECT_FALSE(each.add(wallet, -11));
        EXPECT_FALSE(each.add(wallet, INT_MIN));
        EXPECT_TRUE(each.add(wallet, INT_MAX));
        EXPECT_EQ(each.held(wallet), INT_MAX);
        EXPECT_EQ(each.held(untouched), 0);
    }
    reopen();
    EXPECT_EQ(Wallet(*store).gems(), INT_MAX);
}

TEST_F(WalletPart, CreditsEachKindItHoldsAndRefusesTheRest) {
    Wallet wallet(*store);
    EXPECT_TRUE(wallet.credit({"", RewardKind::Card, 4, 4}));
    EXPECT_TRUE(wallet.credit({"", RewardKind::Item, 1, 3}));
    // Indices start at 0, so the count itself is the first one out of range.
    EXPECT_FALSE(wallet.credit({"", RewardKind::Item, kBattleItemCount, 3}));
    EXPECT_FALSE(wallet.credit({"", RewardKind::Card, kHeroCount, 3}));
    EXPECT_FALSE(wallet.credit({"", RewardKind::Experience, -1, 5}));
    EXPECT_EQ(std::pair(wallet.cards(4), wallet.items(BattleItem::Health)), std::pair(4, 3));
    // Two credits were accepted and two keys exist, so the refused ones wrote nothing.
    EXPECT_EQ(store->values().size(), 2U);
}

class HeroRosterPart : public SmallStore {
protected:
    HeroRosterPart() {
        for (Hero& hero : records) {
            hero.unlockGold = 100;
            // A price sits on the level it leads to: 30 takes a hero from level 0 to 1, and 50
            // from 1 to 2, the last.
            hero.levels = {{}, {.goldUp = 30}, {.goldUp = 50}};
            hero.ranks = {{}};
        }
    }

    // The order of these members matters: roster is built from the wallet and the records, so both
    // must be declared before it.
    std::array<Hero, kHeroCount> records;
    Wallet wallet{*store};
    HeroRoster roster{*store, wallet, records};
};

TEST_F(HeroRosterPart, PricesArePaidFromTheWalletOnceAndLevelsStopAtTheLast) {
    // 130 pays the 100 for unlocking and the 30 for level 1, leaving 0. The second unlocking must
    // charge nothing, or that level could not be paid.
    wallet.addGold(130);
    EXPECT_EQ(roster.unlock(2, "mem_mgold", 100), UpgradeResult::Done);
    EXPECT_EQ(roster.unlock(2, "mem_mgold", 100), UpgradeResult::AlreadyUnlocked);
    EXPECT_EQ(roster.raiseLevel(2, "mem_mgold", roster.goldToRaiseLevel(2)), UpgradeResult::Done);
    EXPECT_EQ(roster.goldToRaiseLevel(2), 50);
    EXPECT_EQ(roster.raiseLevel(2, "mem_mgold", 50), UpgradeResult::CannotPay);
    wallet.addGold(50);
    EXPECT_EQ(roster.raiseLevel(2, "mem_mgold", 50), UpgradeResult::Done);
    // The limit is reported even at a price of 0, so it does not depend on the balance.
    EXPECT_EQ(roster.raiseLevel(2, "mem_mgold", 0), UpgradeResult::AtLimit);
    EXPECT_EQ(std::pair(wallet.gold(), roster.level(2)), std::pair(0, 2));
    EXPECT_FALSE(roster.locked(2));
    EXPECT_TRUE(roster.locked(3));
}

TEST_F(HeroRosterPart, TheVideoHeroIsUnlockedByItsLastVideoAndNoneCountsAfterIt) {
    // countVideo returns true just for the video that unlocks the hero, so each one before it
    // gives false, and so does one after it.
    for (int video = 1; video < HeroRoster::kVideosToUnlock; ++video) EXPECT_FALSE(roster.countVideo());
    EXPECT_EQ(roster.videosToUnlock(), 1);
    EXPECT_TRUE(roster.locked(HeroRoster::kVideoHero));
    EXPECT_TRUE(roster.countVideo());
    EXPECT_FALSE(roster.locked(HeroRoster::kVideoHero));
    EXPECT_FALSE(roster.countVideo());
    EXPECT_EQ(roster.videosToUnlock(), 0);
}

class ProgressPart : public SmallStore {
protected:
    PlayerModel player;
    PlayerProgress progress{*store};
};

TEST_F(ProgressPart, ExperienceGainsOneLevelAtATimeAndTellsThePlayer) {
    progress.load(&player);
    const int first = progress.experienceToNextLevel();
    // One call gains one level at most: three times the need gives level 1 and leaves first * 2 as
    // experience. That already covers the next level, so a single point more is enough to reach
    // it.
    progress.addExperience(first * 3);
    EXPECT_EQ(std::pair(progress.level(), player.playerLevel), std::pair(1, 1));
    EXPECT_EQ(progress.experience(), first * 2);
    progress.addExperience(1);
    EXPECT_EQ(progress.level(), 2);
    EXPECT_FALSE(progress.addExperienceOnly(-progress.experience() - 1));
}

TEST_F(ProgressPart, TheMapOpensForwardOnlyAndStarsNeverFall) {
    // Passing level 9 opens 10. Passing 3 must not move the map back, and the last level has none
    // after it to open, so 10 stands.
    progress.unlockAfter(9);
    progress.unlockAfter(3);
    progress.unlockAfter(kLevelCount - 1);
    EXPECT_EQ(progress.unlockedLevel(), 10);
    // setStars returns the stars gained: 1, then 2 for going from 1 to 3, then 0 for a lower
    // result and 0 for 9, which is out of range. A braced list is evaluated from left to right, so
    // the calls run in this order.
    EXPECT_THAT((std::vector{progress.setStars(5, 1), progress.setStars(5, 3), progress.setStars(5, 2),
                             progress.setStars(5, 9)}),
                ElementsAre(1, 2, 0, 0));
    EXPECT_EQ(progress.stars(5), 3);
}

TEST_F(ProgressPart, ManaIsRefusedWholeAndRefillsByTheClock) {
    EXPECT_EQ(progress.mana(), kManaCap);
    // Asks for one more than the full amount. The next line can still take all of it, so the
    // refusal took nothing.
    EXPECT_FALSE(progress.addMana(-kManaCap - 1));
    EXPECT_TRUE(progress.addMana(-kManaCap));
    EXPECT_EQ(progress.mana(), 0);
    passDays(1);
    reopen();
    // A new object on the reopened store finds the mana full, so the refill is worked out from
    // saved time and needs no running timer.
    EXPECT_EQ(PlayerProgress(*store).mana(), kManaCap);
}

using GiftPart = SmallStore;

TEST_F(GiftPart, TheWheelGivesAFreeTurnOnlyOnADayAfterTheLast) {
    GiftState gifts(*store);
    EXPECT_EQ(gifts.wheelTurns(), 1);
    gifts.useWheelTurn();
    EXPECT_EQ(gifts.wheelTurns(), 0);
    passDays(1);
    EXPECT_EQ(gifts.wheelTurns(), 1);
    // Asked twice on purpose: looking at the turns must not grant another.
    EXPECT_EQ(gifts.wheelTurns(), 1);
}

TEST_F(GiftPart, ACodeIsRedeemedOnceInAnyCaseAndAStartForgetsTheDelivered) {
    GiftState gifts(*store);
    gifts.pushCode({.code = "Spring", .active = true, .gold = 5});
    ASSERT_TRUE(gifts.findCode("SPRING"));
    gifts.markRedeemed("spring");
    EXPECT_FALSE(gifts.findCode("Spring"));
    // Never redeemed, so its absence at the end is due to load, which drops the delivered codes.
    gifts.pushCode({.code = "Autumn", .active = true});
    gifts.load();
    EXPECT_FALSE(gifts.findCode("autumn"));
}

using RecordsPart = SmallStore;

TEST_F(RecordsPart, ALessonIsSeenOnceAndOnlyNewFriendsCount) {
    Preferences preferences(*store);
    // The result tells whether the lesson had been seen before this call, so the first call gives
    // false.
    EXPECT_FALSE(preferences.markTutorialSeen("show_tut_click_tut"));
    EXPECT_TRUE(preferences.markTutorialSeen("show_tut_click_tut"));

    ServiceRecords records(*store);
    // The empty id is skipped, and only ids not recorded earlier are returned.
    EXPECT_THAT(records.addInvitedFriends({"17", "", "18"}), ElementsAre("17", "18"));
    EXPECT_THAT(records.addInvitedFriends({"18", "19"}), ElementsAre("19"));
    EXPECT_THAT(records.addInvitedFriends({"17"}), IsEmpty());
    records.noteScoreSent(40);
    // The lower score must not replace the 40, as the highest one sent is kept.
    records.noteScoreSent(30);
    EXPECT_EQ(store->getInt("maxscorep"), 40);
}

using ManagerOnASmallStore = SmallStore;

TEST_F(ManagerOnASmallStore, ASignInFillsOnlyTheEmptyBalancesAndTheStakeIsTakenWhole) {
    GameManager game(*store);
    game.addGold(7);
    // Gold already holds 7, so the server's 900 is ignored, while the empty gems and wins are
    // filled. The negative losses are not taken and stay 0.
    game.takeServerHoldings({.gems = 3, .gold = 900, .wins = 4, .losses = -2});
    EXPECT_EQ(std::tuple(game.getGem(), game.getGold(), game.getWin(), game.getLose()),
              std::tuple(3, 7, 4, 0));

    game.versus.stake = 8;
    EXPECT_FALSE(game.takeVersusStake());
    // Raises the balance to 260 instead of adding 260: less the stake of 8 this gives 252, where
    // adding to 7 would give 259. The later top-up to 100 is below 252 and changes nothing.
    game.topUpGold(260);
    EXPECT_TRUE(game.takeVersusStake());
    EXPECT_EQ(game.getGold(), 252);
    game.topUpGold(100);
    EXPECT_EQ(game.getGold(), 252);
}

TEST_F(ManagerOnASmallStore, ABattlesManaAndItemsArePaidWholeOrNotAtAll) {
    GameManager game(*store);
    EXPECT_FALSE(game.spendBattleItem(BattleItem::Shield));
    EXPECT_TRUE(game.rcvVideoItem(BattleItem::Shield));
    EXPECT_TRUE(game.spendBattleItem(BattleItem::Shield));
    // A new store starts with full mana, and these payments use it up exactly, so the next battle
    // is refused.
    for (int battle = 0; battle < kManaCap / kManaPerBattle; ++battle) EXPECT_TRUE(game.payForBattle());
    EXPECT_FALSE(game.payForBattle());
    EXPECT_EQ(std::pair(game.getMana(), game.getItem(BattleItem::Shield)), std::pair(0, 0));
}

}  // namespace
