/*
 * Drives the settings, profile and rating popups through their buttons and checks what they leave
 * behind: volumes, callbacks run, calls to the store. Restarts in between tell stored values from
 * those merely held in memory. RatingTest counts wins through the model and enters the level map,
 * since that is where the question is asked.
 */
#include "Base/Sound.h"
#include "Dialog/DialogTest.h"
#include "Dialog/MenuSettingDialog.h"
#include "Dialog/ProfileDia.h"
#include "Dialog/RateDialog.h"
#include "engine/ui/Slider.h"

using namespace engine;
using namespace testing;

namespace {

using SettingsTest = DialogTest;
using ProfileTest = DialogTest;

TEST_F(SettingsTest, EachSliderSetsItsOwnVolumeForGood) {
    start();
    game.tapPicture(Pic::MenuSettings);
    EXPECT_FALSE(game.showsLabel(Txt::Continue));
    // The first slider is the music, the second the effects. A tap on the centre sets about 0.5,
    // and a drag to the screen's edge sets 0.
    const Vec2 music = game.visible<Slider>().at(0)->worldBounds().centre();
    const Vec2 effects = game.visible<Slider>().at(1)->worldBounds().centre();
    game.tap(music);
    game.drag(effects, {0, effects.y});

    // With the effects at 0 a button must not click, so closing leaves the count as it was.
    const int clicks = game.timesPlayed(Sfx::Click);
    game.tapPicture(Pic::CloseButton);
    EXPECT_EQ(game.timesPlayed(Sfx::Click), clicks);

    game.restart();
    game.tapPicture(Pic::MenuSettings);
    EXPECT_NEAR(getValueMusic(), 0.5F, 0.01F);
    EXPECT_THAT(game.visible<Slider>(),
                ElementsAre(Property(&Slider::value, getValueMusic()), Property(&Slider::value, 0)));
}

TEST_F(SettingsTest, ThePauseMenuEndsOnlyInContinueOrQuit) {
    start();
    std::string log;
    const auto quit = [&] { log += "quit "; };
    const auto resume = [&] { log += "continue "; };

    for (Txt button : {Txt::Quit, Txt::Continue}) {
        // The callbacks write to log by reference, so log has to outlive the dialogs.
        MenuSettingDialog::create(quit, resume)->show();
        game.tapLabel(button);
    }
    // An empty quit callback removes the Quit button. Back then counts as Continue, which gives
    // the second "continue " in the log.
    MenuSettingDialog::create({}, resume)->show();
    EXPECT_FALSE(game.showsLabel(Txt::Quit));
    EXPECT_FALSE(game.showsPicture(Pic::CloseButton));
    game.pressBack();

    EXPECT_EQ(log, "quit continue continue ");
    EXPECT_FALSE(game.popup());
}

TEST_F(ProfileTest, ShowsTheRecordAndEveryCount) {
    start({.items = {10, 11, 12, 13, 14}});
    // Every count is a different number, so two swapped entries would be noticed: items show 10 to
    // 14, heroes 20 to 26.
    for (int hero = 0; hero < kHeroCount; ++hero) state().AddCard(20 + hero, hero);
    state().addWin(2);
    state().addLose(1);
    game.tapPicture(Pic::MenuAvatar);
    game.run(0.3F);

    EXPECT_THAT(popupTexts(), ElementsAre("PROFILE", "Challnge", "Win: 2", "Lose: 1", "10", "11", "12", "13",
                                          "14", "20", "21", "22", "23", "24", "25", "26"));
    game.tapPicture(Pic::CloseButton);
    game.run(0.3F);
    EXPECT_FALSE(game.popup());
}

class RatingTest : public DialogTest {
protected:
    /// Whether the level map asks for a rating after so many more wins.
    bool askedAfter(int wins) {
        // The question comes up on the way into the level map, so the map has to be left and
        // entered again.
        if (!game.isOn<MenuScreen>()) game.tapPicture(Pic::BackButton);
        for (int i = 0; i < wins; ++i) state().addTimesToShowRate();
        game.tapLabel(Txt::Play);
        game.run(1);
        return game.popup<RateDialog>() != nullptr;
    }

    std::size_t storeVisits() { return game.java().callsTo(calls::device::kRate).size(); }
};

TEST_F(RatingTest, PutOffItReturnsAndAGoodRatingLeadsToTheStoreOnce) {
    start();
    ASSERT_TRUE(askedAfter(4));
    // Without a star chosen this is no rating, and going back merely puts the question off: the
    // count begins again, so 3 wins are too few and the fourth brings it back.
    game.tapLabel(Txt::Rate);
    game.pressBack();
    EXPECT_FALSE(askedAfter(3));
    ASSERT_TRUE(askedAfter(1));
    game.tapLabel(Txt::RateNotNow);
    ASSERT_TRUE(askedAfter(4));

    // Index 3 is the fourth star. Four stars lead to the store, while the three of the next test
    // do not.
    game.tapPicture(Pic::RatingStarEmpty, 3);
    doubleTap(game.labels(Txt::Rate).at(0));
    EXPECT_EQ(storeVisits(), 1U);
    game.restart();
    EXPECT_FALSE(askedAfter(10));
}

TEST_F(RatingTest, APoorRatingIsThankedAndNeverAskedForAgain) {
    start();
    ASSERT_TRUE(askedAfter(4));
    game.tapPicture(Pic::RatingStarEmpty, 4);
    // Index 4 has filled all five stars; tapping the third full one takes the rating back to 3.
    game.tapPicture(Pic::RatingStarFull, 2);
    EXPECT_EQ(game.pictures(Pic::RatingStarFull).size(), 3U);
    game.tapLabel(Txt::Rate);
    EXPECT_TRUE(game.showsLabel(Txt::RateThanks));
    // Once thanked, the player can just close the popup and can't rate a second time.
    EXPECT_EQ(game.buttons().size(), 1U);

    game.tapLabel(Txt::Close);
    EXPECT_EQ(storeVisits(), 0U);
    EXPECT_FALSE(askedAfter(10));
}

}  // namespace
