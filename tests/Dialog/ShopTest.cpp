/*
 * Buys everything the shop sells by tapping through its two entrances, the shop screen with its
 * tabs and the popups behind the menu's panels, and compares the whole purse after each step.
 * Tables of trades feed tryEach, which sets the purse itself, so the rows don't depend on each
 * other. Videos are the other source of income: they are spaced in time, so a test has to wait
 * before it asks for the next one. The last tests cover what may go wrong in between, such as a
 * shop closed too early or taps during a transition.
 */
#include "Base/CommonDialog.h"
#include "Dialog/DialogTest.h"
#include "Dialog/ShopList.h"
#include "Dialog/ShopScreen.h"
#include "ParserData/Res.h"

using namespace engine;
using namespace testing;

namespace {

// gives is the entire purse after the trade, not a difference: the price uses up the gems, and
// whatever is not named must be zero.
struct Trade {
    Pic picture;
    int price;
    Purse gives;
};

// Each row gives ten gold for a gem. The order matters to ThePopupsTradeGemsForGoldAndMana, which
// finds the last row's 500 gold after a restart.
const std::vector<Trade> kGoldTrades{{Pic{315}, 10000, {.gold = 100000}},
                                     {Pic{314}, 4000, {.gold = 40000}},
                                     {Pic{313}, 1000, {.gold = 10000}},
                                     {Pic{312}, 400, {.gold = 4000}},
                                     {Pic{311}, 50, {.gold = 500}}};
// The last row decides what TheScreenTradesGemsForGoldItemsAndMana finds after its restart: 30
// mana.
const std::vector<Trade> kManaTrades{{Pic{332}, 150, {.mana = 100}}, {Pic{331}, 50, {.mana = 30}}};
const std::vector<Trade> kItemTrades{{Pic{323}, 50, {.items = {5, 0, 0, 0, 0}}},
                                     {Pic{324}, 80, {.items = {0, 5, 0, 0, 0}}},
                                     {Pic{325}, 100, {.items = {0, 0, 5, 0, 0}}},
                                     {Pic{326}, 60, {.items = {0, 0, 0, 5, 0}}},
                                     {Pic{327}, 60, {.items = {0, 0, 0, 0, 5}}}};

// The panels are tapped by position, so these points must follow any change to the menu's layout.
constexpr Vec2 kMenuManaPanel{120, 1160};
constexpr Vec2 kMenuGoldPanel{360, 1160};
constexpr Vec2 kMenuGemPanel{600, 1160};

class ShopTest : public DialogTest {
protected:
    // Whether a purchase without enough gems opens the "Not enough Gems" box or simply does
    // nothing.
    enum class Refusal { Silent, Box };

    void openPage(Txt tab) {
        // From the menu the shop has to be opened first; inside it the tab alone is enough, so a
        // test can move from page to page.
        if (!game.isOn<ShopScreen>()) game.tapLabel(Txt::Shop);
        game.tapLabel(tab);
        game.run(0.3F);
    }

    void openPopup(Vec2 panel) {
        game.tap(panel);
        game.run(0.3F);
    }

    void scrollToTheEnd() {
        game.drag({360, 300}, {360, 800});
        // Lets the page come to rest, so that the next tap hits what is seen.
        game.run(2);
    }

    /// Each trade is refused one gem short, and made with its exact price.
    void tryEach(const std::vector<Trade>& trades, Refusal refusal) {
        for (const Trade& trade : trades) {
            SCOPED_TRACE(trade.gives);
            // Null on the shop screen, which is no popup. Compared again after the purchase, it
            // shows that the shop stayed open and no box was left over it.
            BaseDialog* shop = game.popup();
            // For a price of 50 the purse holds 49 gems, and all 49 must still be there after the
            // tap.
            fill({.gems = trade.price - 1});
            game.tapPicture(trade.picture);
            EXPECT_EQ(purse(), Purse{.gems = trade.price - 1});
            // An unexpected box would swallow the taps that follow, so the helper stops here.
            ASSERT_EQ(game.showsLabel("Not enough Gems"), refusal == Refusal::Box);
            if (refusal == Refusal::Box) game.tapLabel("Close");

            fill({.gems = trade.price});
            game.tapPicture(trade.picture);
            EXPECT_EQ(purse(), trade.gives);
            EXPECT_EQ(game.popup(), shop);
            // The header has to follow the purse at once: "30/50" after buying 30 mana, "0/50"
            // after a gold trade.
            EXPECT_TRUE(game.showsLabel(std::to_string(trade.gives.mana) + "/50"));
        }
    }

    void watchVideo() {
        waitForNextVideo();
        doubleTap(game.labels("Watch video").at(0));
        letVideoEnd();
    }
};

TEST_F(ShopTest, TheScreenTradesGemsForGoldItemsAndMana) {
    start();
    openPage(Txt::ShopGold);
    tryEach(kGoldTrades, Refusal::Silent);
    // Checked before the items page is opened, because item purchases do raise a toast.
    EXPECT_THAT(game.toasts(), IsEmpty());

    openPage(Txt::ShopItems);
    tryEach(kItemTrades, Refusal::Box);
    scrollToTheEnd();
    tryEach(kManaTrades, Refusal::Box);
    EXPECT_THAT(game.toasts(), Contains("Buy Item success"));
    EXPECT_EQ(purseAfterRestart(), Purse{.mana = 30});
}

TEST_F(ShopTest, ThePopupsTradeGemsForGoldAndMana) {
    start();
    openPopup(kMenuManaPanel);
    ASSERT_TRUE(game.popup<ShopListMana>());
    tryEach(kManaTrades, Refusal::Box);
    game.pressBack();

    openPopup(kMenuGoldPanel);
    ASSERT_TRUE(game.popup<ShopListGold>());
    tryEach(kGoldTrades, Refusal::Box);
    EXPECT_EQ(purseAfterRestart(), Purse{.gold = 500});
}

TEST_F(ShopTest, EachVideoPaysItsBonusOnceForADoubleTap) {
    start();
    for (Vec2 panel : {kMenuGemPanel, kMenuGoldPanel, kMenuManaPanel}) {
        openPopup(panel);
        watchVideo();
        game.pressBack();
    }
    // A purse lists gold, gems and mana in this order. The videos paid 100 gold, 10 gems and 10
    // mana on top of the 50 at the start; a double payment would give 200, 20 and 70 already here.
    EXPECT_EQ(purse(), (Purse{100, 10, 60}));

    for (Txt tab : {Txt::ShopGems, Txt::ShopGold, Txt::ShopItems}) {
        openPage(tab);
        scrollToTheEnd();
        watchVideo();
    }
    // A bonus may lift mana above the 50 shown as its limit.
    EXPECT_TRUE(game.showsLabel("70/50"));
    // The second tap of a double tap falls into the pause between videos and is answered with the
    // seconds left.
    EXPECT_THAT(game.toasts(), Contains(Res::getString(Txt::NextVideoIn, 14)));
    EXPECT_EQ(purseAfterRestart(), (Purse{200, 20, 70}));
}

TEST_F(ShopTest, AVideoPaysWhatWasAskedForEvenIfAnotherIsRefusedMeanwhile) {
    start();
    openPage(Txt::ShopGems);
    game.tapLabel("Watch video");
    openPage(Txt::ShopGold);
    // Refused, because the gems video has just begun. The refusal must not replace what that video
    // is to pay: 10 gems, not 100 gold.
    game.tapLabel("Watch video");
    ASSERT_EQ(purse(), Purse{.mana = 50});
    letVideoEnd();
    EXPECT_EQ(purse(), (Purse{0, 10, 50}));
}

TEST_F(ShopTest, AVideoThatOutlastsItsShopPaysNothing) {
    start();
    openPopup(kMenuGemPanel);
    game.tapLabel("Watch video");
    game.pressBack();
    letVideoEnd();

    waitForNextVideo();
    openPage(Txt::ShopGems);
    game.tapLabel("Watch video");
    game.pressBack();
    letVideoEnd();
    EXPECT_TRUE(game.isOn<MenuScreen>());
    // Both videos really were shown, so the unchanged purse is not due to a refused request.
    EXPECT_EQ(game.java().callsTo(calls::ads::kShowGift).size(), 2U);
    EXPECT_EQ(purse(), Purse{.mana = 50});
}

TEST_F(ShopTest, TheHeaderSwitchesTabsAndHastySwitchingLeavesOnePageInPlace) {
    start();
    openPage(Txt::ShopGems);
    // No time passes between the taps, so each switch overtakes the one before it. The last tap,
    // at 420, asks for the gold page.
    for (int x : {420, 220, 620, 220, 420}) game.tap({x, 1160});
    game.run(0.3F);

    EXPECT_FALSE(game.popup());
    EXPECT_EQ(game.screen<ShopScreen>()->tab(), ShopScreen::Tab::Gold);
    // Cells of a page left behind would raise the count above six, and a page stopped on its way
    // would have its first cell off its resting place at 147.
    EXPECT_EQ(game.pictures(Pic::ShopCell).size(), 6U);
    EXPECT_FLOAT_EQ(game.pictures(Pic::ShopCell).at(0)->worldBounds().centre().x, 147);
}

TEST_F(ShopTest, NeitherADragNorATapOnAClosingPopupBuysAnything) {
    // 20000 gems would pay for the dearest trade at 10000, so poverty can't be what prevents a
    // purchase.
    const Purse rich{0, 20000, 50};
    start(rich);
    openPopup(kMenuGoldPanel);
    game.drag({147, 700}, {147, 780});
    game.tapPicture(Pic::CloseButton);
    game.tapPicture(Pic{315});
    // The popup is still there while it closes, so the tap on the trade did meet it on its way
    // out.
    EXPECT_TRUE(game.popup<ShopListGold>());
    game.run(0.3F);
    EXPECT_FALSE(game.popup());
    EXPECT_EQ(purse(), rich);
}

}  // namespace
