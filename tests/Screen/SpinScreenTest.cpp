/*
 * Plays the wheel screen through the running game and checks the outcome in the model, the labels,
 * the pictures, the sounds and the store. Money checks rest on belongings(): a snapshot is taken
 * before a turn and compared with one taken afterwards, so a wrong prize, a double payment or a
 * stray extra shows up as a difference. The fixture's open() fills the store, starts the game and
 * enters the screen, and has to run before turn() or prizeShown(), which read what is on the
 * screen. Turns end on chance segments, so the tests either spin until they have met what they
 * need or compare with the whole list of prizes.
 */
#include "Screen/SpinScreen.h"

#include <map>
#include <optional>
#include <set>

#include "FBHelper/AdvHelper.h"
#include "FBHelper/JavaCalls.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "Screen/CurrencyHeader.h"
#include "Screen/MenuScreen.h"
#include "Screen/Wheel.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

constexpr Vec2 kSpinButton{360, 300};
constexpr Vec2 kBackButton{50, 1160};

/// Everything the wheel can pay, by the picture that the prize panel shows for it.
using Belongings = std::map<Pic, int>;

// Reads the live GameManager at each call, so two snapshots can be compared with == to prove that
// nothing else has changed.
Belongings belongings() {
    GameManager& model = *GameManager::Instance();
    Belongings owned{{Pic::PrizeGold, model.getGold()},
                     {Pic::PrizeGem, model.getGem()},
                     {Pic::PrizeMana, model.getMana()},
                     {Pic::PrizeMagic, model.getItem(BattleItem::Magic)},
                     {Pic::PrizeHealth, model.getItem(BattleItem::Health)},
                     {Pic::PrizeShield, model.getItem(BattleItem::Shield)}};
    for (int hero = 0; hero < kHeroCount; ++hero) owned[heroCardPic(hero)] = model.getCard(hero);
    return owned;
}

/// How unlike two icons of a screenshot are, judged by a grid of points about their middles.
int difference(const Image& a, Vec2 centreA, float sideA, const Image& b, Vec2 centreB, float sideB) {
    // Points count upward from the bottom while image rows count downward from the top, hence the
    // flip: in an image 1280 high, y = 912 is read from row 1279 - 912 = 367.
    const auto at = [](const Image& image, Vec2 point) {
        return image.at(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y));
    };
    int sum = 0;
    for (int row = -4; row <= 4; ++row) {
        for (int column = -4; column <= 4; ++column) {
            // The nine by nine points reach a fifth of the side each way. With a side of 80 they
            // lie 4 apart and with 110 they lie 5.5 apart, so the same share meets the same part
            // of a drawing shown at two sizes.
            const Vec2 share = Vec2{column, row} * 0.05F;
            const Color p = at(a, centreA + share * sideA);
            const Color q = at(b, centreB + share * sideB);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    }
    return sum;
}

class SpinScreenTest : public GameTest {
protected:
    // One turn is what a new player has, so for the default the key is left unwritten. The store
    // has to be filled before start(), and anything a test changes in game.setup belongs before
    // this call too.
    void open(int turns = 1) {
        // A full pool does not refill in the middle of a test.
        game.store().setInt(keys::kMana, kManaCap);
        if (turns != 1) game.store().setInt(keys::kWheelTurns, turns);
        game.start();
        enter();
    }
    void enter() {
        game.tapPicture(Pic::MenuWheel);
        game.settle();
        // A failed ASSERT leaves only this function; the test that called it goes on and will
        // report further failures of its own.
        ASSERT_TRUE(game.isOn<SpinScreen>()) << game.describe();
    }
    void waitForPrize() {
        game.waitFor([&] { return game.showsLabel(Txt::Rewards); }, 10);
    }
    /// Plays one turn, and answers the segment it ended on.
    int turn() {
        // Needs a turn in hand, or the tap asks for a video instead of spending a turn.
        game.tap(kSpinButton);
        waitForPrize();
        // The wheel has ten segments of 36 degrees. The angle is cut to whole degrees and then
        // divided as an integer: 107.9 becomes 107 and gives segment 2. The result is used as an
        // index into wheelPrizes().
        return static_cast<int>(game.pictures(Pic::Wheel).at(0)->rotation()) / 36;
    }
    // Looks for each picture that belongings() knows and gives the first one on the screen. With
    // the panel put away it gives None, which is not a key of a snapshot.
    Pic prizeShown() const {
        for (const auto& [picture, count] : belongings()) {
            if (game.showsPicture(picture)) return picture;
        }
        return Pic::None;
    }
    static int turnsLeft() { return GameManager::Instance()->getTurnSpin(); }
};

}  // namespace

TEST(WheelTest, EveryTurnIsAWholeNumberOfSegmentsAndReachesEveryPrize) {
    // These are 62, 100 and 118 segments of 36 degrees; a turn that was no multiple of 36 would
    // stop the wheel between two prizes.
    EXPECT_EQ(wheel::degreesOfTurn(45), 2232);
    EXPECT_EQ(wheel::degreesOfTurn(72), 3600);
    EXPECT_EQ(wheel::degreesOfTurn(85), 4248);
    std::array<int, wheel::kSegments> counts{};
    // Tries each length of turn once, in tenths of a second. A whole number of segments ends
    // exactly on the border of two, so a hundredth of a degree is taken off to land inside one:
    // 3600 is judged as 3599.99. The counts below add up to 41 lengths and show how evenly the
    // prizes are spread.
    for (int tenths = wheel::kShortestTurn; tenths <= wheel::kLongestTurn; ++tenths)
        ++counts.at(wheel::segmentAt(static_cast<float>(wheel::degreesOfTurn(tenths)) - 0.01F));
    EXPECT_THAT(counts, testing::ElementsAre(4, 4, 4, 5, 3, 5, 5, 3, 5, 3));
}

TEST_F(SpinScreenTest, EachSegmentPaysWhatThePanelShowsAndNothingElse) {
    open(200);
    // Carried forward by one prize a turn instead of being read afresh, so an error in any turn
    // stays visible.
    Belongings expected = belongings();
    std::set<int> seen;
    // The segments come by chance, so the loop runs until all ten have been met; the 200 turns are
    // the limit that ends it if one never comes.
    while (seen.size() < wheel::kSegments && turnsLeft() > 0) {
        const int segment = turn();
        seen.insert(segment);
        const int amount = GameManager::Instance()->wheelPrizes().at(segment).value;
        EXPECT_TRUE(game.showsLabel(format("+ %d", amount)));
        // at() throws when no known picture is shown, so a panel without a prize cannot pass
        // unnoticed.
        expected.at(prizeShown()) += amount;
        ASSERT_EQ(belongings(), expected) << "segment " << segment;
    }
    EXPECT_EQ(seen.size(), wheel::kSegments);
    // After the restart the sums come from the store, which proves that the prizes were saved and
    // not merely added in memory.
    game.restart();
    EXPECT_EQ(belongings(), expected);
}

TEST_F(SpinScreenTest, ThePrizePaidIsTheOneDrawnUnderTheMarker) {
    constexpr Vec2 kUnderMarker{360, 912};
    constexpr Vec2 kInPanel{295, 630};
    // Larger sums of gold and the cards have drawings of their own on the wheel.
    const std::set<int> sameDrawing{0, 1, 2, 3, 5, 7, 9};
    // Screenshots need drawing, and this has to be set before open() starts the game.
    game.setup.draws = true;
    open(200);

    std::map<Pic, Image> panels;
    std::map<int, std::pair<Pic, Image>> stops;
    while (stops.size() < sameDrawing.size() && turnsLeft() > 0) {
        const int segment = turn();
        // A segment without a like drawing, or one already photographed, costs a turn and adds
        // nothing.
        if (!sameDrawing.contains(segment) || stops.contains(segment)) continue;
        const Pic paid = prizeShown();
        // The order matters: the first picture is taken with the panel open, then the tap puts the
        // panel away and the second shows the wheel where it stopped. Panels are kept by prize and
        // stops by segment, so two segments that pay the same thing share one panel picture.
        panels[paid] = game.screenshot();
        game.tap({360, 100});
        stops[segment] = {paid, game.screenshot()};
    }
    ASSERT_EQ(stops.size(), sameDrawing.size());
    for (const auto& stop : stops) {
        // No fixed limit of likeness is needed: among all the panels photographed, the icon under
        // the marker has to be nearest to that of the prize paid.
        const auto likest = std::ranges::min_element(panels, {}, [&](const auto& panel) {
            return difference(stop.second.second, kUnderMarker, 80, panel.second, kInPanel, 110);
        });
        EXPECT_EQ(likest->first, stop.second.first) << "segment " << stop.first;
    }
}

TEST_F(SpinScreenTest, TheDaysTurnIsUsedOnceAndComesBackTomorrow) {
    open();
    game.tap(kSpinButton);
    // The second tap and the back button both come while the wheel turns, and neither may have an
    // effect. The ten seconds after the prize would be long enough for a second spin to show
    // itself in the counts.
    game.tap(kSpinButton);
    game.tap(kBackButton);
    waitForPrize();
    game.run(10);
    EXPECT_EQ(game.timesPlayed(Sfx::WheelSpin), 1);
    EXPECT_EQ(game.timesPlayed(Sfx::Prize), 1);
    EXPECT_TRUE(game.showsPicture(Pic::SpinButtonVideo));

    game.restart();
    enter();
    EXPECT_TRUE(game.showsPicture(Pic::SpinButtonVideo));
    // With the wheel at rest the back button works again. The screen is left and entered anew
    // after the clock has moved a full day, and the free button is expected on that entry.
    game.tap(kBackButton);
    game.settle();
    game.moveClock(24 * 3600);
    enter();
    EXPECT_TRUE(game.showsPicture(Pic::SpinButton));
}

TEST_F(SpinScreenTest, ATouchPutsThePrizeAwayAndBringsTheHeaderUpToDate) {
    open(200);
    while (prizeShown() != Pic::PrizeGold && turnsLeft() > 0) turn();
    // The model is paid before the panel closes, so the new sum is known here while the header
    // still shows the old one.
    const std::string gold = std::to_string(GameManager::Instance()->getGold());
    EXPECT_FALSE(game.showsLabel(gold));
    game.tap({360, 100});
    game.run(0.5F);
    EXPECT_TRUE(game.showsLabel(gold));
    EXPECT_FALSE(game.showsLabel(Txt::Rewards));
    EXPECT_GT(game.visible<ParticleSystem>().at(0)->particleCount(), 0U);
}

TEST_F(SpinScreenTest, AVideoEarnsOneTurnAndARefusalNone) {
    open();
    // Uses up the free turn, so the next tap on the button asks for a video.
    turn();
    const Belongings before = belongings();
    game.tap(kSpinButton);
    game.run(1);
    AdvHelper::onShowGift(AdEvent::Rewarded, 0);
    game.run(10);
    EXPECT_EQ(game.timesPlayed(Sfx::Prize), 2) << "a repeated answer does not turn a turning wheel";
    EXPECT_NE(belongings(), before);
    // The turn earned is played at once and never stored as one of the player's own.
    EXPECT_EQ(game.store().getInt(keys::kWheelTurns), 0);

    game.moveClock(60);
    game.java().answer(calls::ads::kHasGift, false);
    game.tap(kSpinButton);
    EXPECT_TRUE(game.showsToast(Txt::NoVideoReady));
    // Any event other than a reward counts as a refusal; -1 stands for one that the enum may not
    // name. The spin count below stays at the two turns already played.
    AdvHelper::onShowGift(static_cast<AdEvent>(-1), 0);
    game.waitFor([&] { return game.showsToast("No Video Available"); });
    EXPECT_EQ(game.timesPlayed(Sfx::WheelSpin), 2);
}

TEST_F(SpinScreenTest, LeavingInMidTurnPaysThePrizeAndLeavingMidVideoCostsNothing) {
    // What one prize of the wheel adds, or nothing for no change or more than one.
    const auto onePrize = [](const Belongings& before) -> std::optional<int> {
        std::vector<int> gains;
        for (const auto& [picture, count] : belongings()) {
            if (count != before.at(picture)) gains.push_back(count - before.at(picture));
        }
        if (gains.size() != 1) return std::nullopt;
        return gains.front();
    };
    open();
    std::vector<int> values;
    // The screen is gone when the prize is paid, so its segment cannot be read; the gain is
    // checked against all the values that the wheel offers.
    for (const SpinGift& prize : GameManager::Instance()->wheelPrizes()) values.push_back(prize.value);
    Belongings before = belongings();
    game.tap(kSpinButton);
    game.run(2);
    game.pressBack();
    game.run(10);
    EXPECT_TRUE(game.isOn<MenuScreen>());
    EXPECT_EQ(turnsLeft(), 0);
    EXPECT_THAT(onePrize(before), testing::Optional(testing::AnyOfArray(values)));

    // A video's turn costs none of the player's, and is paid just the same.
    enter();
    // The player has no turn left now, so the tap leads to a video, and the snapshot is taken anew
    // to leave out the first prize.
    before = belongings();
    game.tap(kSpinButton);
    game.run(1);
    AdvHelper::onShowGift(AdEvent::Rewarded, 0);
    game.run(1);
    game.pressBack();
    game.run(10);
    EXPECT_TRUE(game.isOn<MenuScreen>());
    EXPECT_THAT(onePrize(before), testing::Optional(testing::AnyOfArray(values)));

    enter();
    before = belongings();
    game.tap(kSpinButton);
    // Leaves before the video has answered: no spin starts, so the count stays at the two from the
    // parts above.
    game.pressBack();
    game.run(10);
    EXPECT_EQ(belongings(), before);
    EXPECT_EQ(game.timesPlayed(Sfx::WheelSpin), 2);

    // Nor is a turn lost to the game's closing.
    game.store().setInt(keys::kWheelTurns, 1);
    enter();
    game.tap(kSpinButton);
    game.run(1);
    // The game closes one second into the spin, so both the spent turn and the prize must already
    // be in the store. The snapshot in `before` still holds, since the part above changed nothing.
    game.restart();
    EXPECT_EQ(turnsLeft(), 0);
    EXPECT_THAT(onePrize(before), testing::Optional(testing::AnyOfArray(values)));
}

TEST_F(SpinScreenTest, AGoldPrizePaidOnLeavingShowsInTheMenusHeader) {
    open();
    // Every segment pays the same 200 gold, so the result no longer hangs on where the wheel
    // stops. The list belongs to the running model and can be changed only after open().
    for (SpinGift& prize : const_cast<std::vector<SpinGift>&>(GameManager::Instance()->wheelPrizes()))
        prize = {.type = PrizeType::Gold, .value = 200};
    const int gold = GameManager::Instance()->getGold();
    game.tap(kSpinButton);
    game.run(2);
    game.pressBack();
    game.run(10);
    ASSERT_TRUE(game.isOn<MenuScreen>());
    ASSERT_EQ(GameManager::Instance()->getGold(), gold + 200);
    // The prize is paid on the way out, so a header that had read the gold too early would still
    // show the old sum.
    EXPECT_THAT(game.texts(game.visible<CurrencyHeader>().at(0)),
                testing::Contains(std::to_string(gold + 200)));
}

TEST_F(SpinScreenTest, AWheelWithAPrizeMissingDoesNotTurn) {
    open();
    // Nine prizes for ten segments: one stop would have nothing to pay, so the tap must neither
    // spin the wheel nor use up the turn.
    const_cast<std::vector<SpinGift>&>(GameManager::Instance()->wheelPrizes()).pop_back();
    game.tap(kSpinButton);
    game.run(10);
    EXPECT_EQ(game.timesPlayed(Sfx::WheelSpin), 0);
    EXPECT_EQ(turnsLeft(), 1);
}
