/*
 * Claims daily gifts, online gifts and gift codes through their popups and checks that each is
 * paid once. The state of a gift is read from the rows on view, and the payment from the purse,
 * mostly after a restart. Time is either run through in the game or skipped by moving the clock,
 * so a whole round of gifts can be played in one test.
 */
#include "Dialog/DailyGiftDialog.h"
#include "Dialog/DialogTest.h"
#include "Dialog/GiftCodeDialog.h"
#include "Dialog/OnlineGiftDialog.h"
#include "ParserData/Res.h"
#include "engine/scene/Keyboard.h"

using namespace engine;
using namespace testing;

namespace {

using State = GiftRow::State;

class GiftsTest : public DialogTest {
protected:
    using Row = std::pair<std::string, State>;

    /// From the top down.
    std::vector<Row> rows() const {
        std::vector<GiftRow*> shown;
        for (Node* label : game.visible<Label>(game.popup())) {
            // A row is found through the label two levels below it. Labels elsewhere in the popup
            // fail the cast and are passed over.
            if (auto* row = dynamic_cast<GiftRow*>(label->parent()->parent())) shown.push_back(row);
        }
        // Sorted by index, so the result does not depend on the order in which the labels were
        // found.
        std::ranges::sort(shown, {}, &GiftRow::index);
        std::vector<Row> found;
        for (const GiftRow* row : shown) found.emplace_back(row->caption(), row->state());
        return found;
    }

    bool canClaim() const { return !game.showsPicture(Pic::LargeButtonDisabled); }
    void doubleTapClaim() { doubleTap(game.labels(Txt::Claim).at(0)); }

    void openOnlineGift(int step, int secondsLeft) {
        // The step and the countdown are stored before the game starts, so that it takes them up
        // as if saved by an earlier run.
        game.store().setInt(keys::kOnlineGiftStep, step);
        game.store().setInt(keys::kOnlineGiftSeconds, secondsLeft);
        start();
        game.tapPicture(Pic::MenuOnlineGift);
    }
};

TEST_F(GiftsTest, AWeekOfDailyGiftsPaysEachOnceAndStartsOver) {
    game.setup.offersDailyGift = true;
    start();
    EXPECT_THAT(rows(), ElementsAre(Row{"Day 1", State::Current}, Row{"Day 2", State::Coming}, _, _,
                                    Pair("Day 5", _)));

    // The expected purse grows by each gift as the days pass, so a gift paid twice or not at all
    // shows up on that very day.
    Purse expected = purse();
    std::array<int, kHeroCount> cards{};
    for (int day = 0; day < kGiftStepCount; ++day) {
        ASSERT_TRUE(game.popup<DailyGiftDialog>());
        EXPECT_THAT(rows(), Contains(Row{"Day " + std::to_string(day + 1), State::Current}));
        const DailyGiftM gift = state().dailyGifts().at(day);
        expected.gold += gift.gold;
        expected.gems += gift.gems;
        cards.at(gift.cards.hero) += gift.cards.count;

        // The second tap falls on a gift already taken and must not pay again.
        doubleTapClaim();
        EXPECT_FALSE(canClaim());
        EXPECT_THAT(rows(), Not(Contains(Pair(_, State::Current))));
        EXPECT_TRUE(game.showsLabel(std::to_string(expected.gold)));
        EXPECT_EQ(purseAfterRestart(), expected);

        // Opening the popup again on the same day, even after a restart, must not offer the gift a
        // second time.
        game.tapPicture(Pic::MenuDailyGift);
        EXPECT_FALSE(canClaim());
        // One day in seconds. The popup then has to open by itself after the restart, as the next
        // round expects.
        game.moveClock(24 * 60 * 60);
        game.restart();
    }
    for (int hero = 0; hero < kHeroCount; ++hero) EXPECT_EQ(state().getCard(hero), cards[hero]);
    // After the last step the count begins again with the first gift.
    EXPECT_EQ(rows().at(0), (Row{"Day 1", State::Current}));
}

TEST_F(GiftsTest, TheOnlineGiftCountsDownAndThenPaysOnce) {
    openOnlineGift(0, 10);
    // The gift is not ready yet, so these taps must do nothing.
    doubleTapClaim();
    game.run(3);
    EXPECT_FALSE(canClaim());
    // Ten seconds less three gives 00:07. The range down to 00:04 leaves room for a little more
    // time to have passed.
    EXPECT_THAT(rows().at(0), Pair(MatchesRegex("00:0[4-7]"), State::Current));
    EXPECT_EQ(purse(), Purse{.mana = 50});

    game.waitFor([&] { return canClaim(); }, 8);
    EXPECT_EQ(rows().at(0), (Row{"00:00", State::Current}));
    doubleTapClaim();
    game.run(2);
    EXPECT_FALSE(canClaim());
    // The next gift starts its own countdown from 05:00 as soon as the first is taken, so two
    // seconds later it reads 04:5x.
    EXPECT_THAT(rows(), ElementsAre(Row{"00:00", State::Taken}, Pair(StartsWith("04:5"), State::Waiting),
                                    Row{"05:00", State::Coming}, _, _));
    const OnlineGiftM gift = state().onlineGifts().at(0);
    EXPECT_EQ(purseAfterRestart(), (Purse{gift.gold, gift.gems, 50 + gift.mana}));
}

TEST_F(GiftsTest, TheOnlineGiftCanBeClaimedThoughItRipenedOutOfView) {
    openOnlineGift(0, 10);
    // Scrolls until the first row is off the view, then lets its countdown run out there.
    game.drag({360, 400}, {360, 850});
    game.run(10);
    // Makes sure that the ripening row really is out of sight; otherwise the test would prove
    // nothing.
    ASSERT_THAT(rows(), Each(Pair("05:00", State::Coming)));
    game.drag({360, 850}, {360, 400});
    game.run(2);

    EXPECT_EQ(rows().at(0), (Row{"00:00", State::Current}));
    game.tapLabel(Txt::Claim);
    EXPECT_EQ(state().onlineGiftStep(), 1);
}

TEST_F(GiftsTest, RowsThatWereBlinkingComeBackOpaque) {
    game.setup.offersDailyGift = true;
    start();
    // Stops partway through a blink, so that the claim catches the row at a changed opacity.
    game.run(0.2F);
    game.tapLabel(Txt::Claim);
    // Both the row just taken and those still to come are checked, and there must be at least one
    // of each.
    for (Pic background : {Pic::GiftRowTaken, Pic::GiftRowComing}) {
        EXPECT_THAT(game.pictures(background), AllOf(Not(IsEmpty()), Each(Property(&Node::opacity, 255))));
    }
}

TEST_F(GiftsTest, ATypedCodePaysOnceAndRefusalsLeaveTheText) {
    game.setup.answers.giftCodes = {{.code = "raven", .gold = 700, .gems = 9, .item = 2, .itemCount = 3}};
    start();
    const auto claimAndReadToast = [&] {
        // Three seconds give the answer time to arrive, and the last toast is then the one for
        // this claim.
        game.tapLabel(Txt::Claim);
        game.run(3);
        return game.toasts().back();
    };
    const auto typeIntoBox = [&](const char* text) {
        game.tap(kScreenCentre);
        game.type(text);
    };
    game.tapPicture(Pic::MenuGiftCode);
    // With nothing typed, the player is asked for a code.
    EXPECT_EQ(claimAndReadToast(), Res::getString(Txt::TypeCode));

    typeIntoBox("RAVENS");
    EXPECT_EQ(claimAndReadToast(), Res::getString(Txt::WrongCode));
    EXPECT_TRUE(game.showsLabel("RAVENS"));

    // Removes the last letter, which leaves "RAVEN". The key must edit the text and not close the
    // popup, and the code is accepted though it is set up in small letters.
    game.backspace();
    ASSERT_TRUE(game.popup<GiftCodeDialog>());
    EXPECT_THAT(claimAndReadToast(), StartsWith(Res::getString(Txt::CodeRedeemed)));
    // A redeemed code is cleared from the box, unlike a refused one.
    EXPECT_FALSE(game.showsLabel("RAVEN"));
    EXPECT_TRUE(game.showsLabel("700"));

    game.restart();
    game.tapPicture(Pic::MenuGiftCode);
    typeIntoBox("raven");
    EXPECT_EQ(claimAndReadToast(), Res::getString(Txt::WrongCode));
    // The code counts as used even after a restart, so the purse holds its gifts once.
    EXPECT_EQ(purse(), (Purse{700, 9, 50, {0, 0, 3, 0, 0}}));

    game.tapPicture(Pic::CloseButton);
    EXPECT_FALSE(game.popup());
    // Closing the popup must take the keyboard with it.
    EXPECT_FALSE(keyboard().isOpen());
}

}  // namespace
