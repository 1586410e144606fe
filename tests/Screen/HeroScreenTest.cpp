// Browsing the heroes: the carousel, the panel and the effects.

#include "Screen/HeroScreenTest.h"

#include "ParserData/Res.h"
#include "Play/Fighters/BaseHero.h"
#include "Screen/MenuScreen.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "support/BattleBot.h"

using namespace engine;
using namespace journey;
using testing::IsSupersetOf;

namespace {

// Turns the node's own centre into world space, so it can be compared with the world positions at
// which the tests tap.
float centreX(const Node* node) {
    return node->toWorld(node->size().centre()).x;
}

}  // namespace

TEST_F(HeroScreenTest, OpensOnTheCurrentHeroAndLeavesByBack) {
    save(keys::heroLock(3), 0);
    save(keys::kCurrentHero, 3);
    open();
    EXPECT_TRUE(game.showsLabel(model().getHero(3)->name));
    // Pages are 720 wide and the container moves left as the heroes advance, so hero 3 stands at
    // -2160.
    EXPECT_EQ(game.visible<ScrollView>().at(0)->contentOffset().x, -3 * 720);
    // A tap without a drag must leave the page where it is.
    game.tap({360, 800});
    game.run(1);
    EXPECT_EQ(shownHero(), 3);

    game.pressBack();
    game.settle();
    EXPECT_TRUE(game.isOn<MenuScreen>());
}

// A page turns once it is pulled by more than a third of its width, 720 / 3 = 240, so 230 springs
// back and 250 turns. Each row starts where the row before it ended, so their order matters. From
// hero 3, -250 leads to 2 and again to 1; hero 1 is locked, so 2 stays current. Then -400 leads to
// hero 0, which becomes current, and 400 shows hero 1 again while 0 stays current.
TEST_F(HeroScreenTest, AThirdOfAPageTurnsItAndOnlyUnlockedHeroesBecomeCurrent) {
    save(keys::heroLock(2), 0);
    save(keys::heroLock(3), 0);
    save(keys::kCurrentHero, 2);
    open();
    struct Case {
        float pull;
        int shown;
        int current;
    };
    for (const Case& c : {Case{230, 2, 2},
                          {250, 3, 3},
                          {-230, 3, 3},
                          {-250, 2, 2},
                          {-250, 1, 2},
                          {-400, 0, 0},
                          {400, 1, 0}}) {
        SCOPED_TRACE(c.pull);
        pull(c.pull);
        EXPECT_TRUE(game.showsLabel(model().getHero(c.shown)->name));
        EXPECT_EQ(game.visible<ScrollView>().at(0)->contentOffset().x, -720.F * c.shown);
        // The stored choice and the player's copy of it have to change together.
        EXPECT_EQ(game.store().getInt(keys::kCurrentHero), c.current);
        EXPECT_EQ(game.app().player().hero, c.current);
    }
}

TEST_F(HeroScreenTest, TheCarouselStopsAtBothEnds) {
    open();
    pull(-690);
    EXPECT_EQ(shownHero(), 0);
    // Six page turns lead from hero 0 to hero 6, so eight flings also push against the far end.
    for (int fling = 0; fling < 8; ++fling) {
        game.drag({700, 800}, {10, 800}, 4);
        game.run(2);
    }
    pull(690);
    EXPECT_EQ(shownHero(), 6);
    EXPECT_EQ(game.visible<ScrollView>().at(0)->contentOffset().x, -6 * 720);
}

// Levels and ranks count from zero: a stored 3 reads "Level 4", and its gain is taken from
// levels[4]. The rank is saved as 2 so that a bonus slipping into the health figure would show up
// as a different text.
TEST_F(HeroScreenTest, ThePanelShowsTheNextLevelsGainsWithoutTheRanksBonus) {
    save(keys::heroLevel(0), 3);
    save(keys::heroRank(0), 2);
    save(keys::cards(0), 4);
    open();
    const Hero& hero = *model().getHero(0);
    const std::string hp = format("%d+%d", hero.levels[3].blood, hero.levels[4].blood - hero.levels[3].blood);
    EXPECT_THAT(game.texts(), IsSupersetOf<std::string>({"Level 4", "Up to Level 5", hp,
                                                         format("4/%d", hero.ranks[3].cards.count)}));
    // One label holds both numbers, so the colour has to change exactly at the plus sign.
    const auto* label = dynamic_cast<Label*>(game.labels(hp).at(0));
    EXPECT_EQ(label->colorOfCharacter(hp.find('+') - 1), colors::kWhite);
    EXPECT_EQ(label->colorOfCharacter(hp.find('+')), (Color{32, 255, 64, 250}));
    // The bar is 470 wide at the hero's last level and is filled in proportion to the blood of the
    // present one.
    EXPECT_EQ(game.pictures(Pic::StatBarFill).at(0)->width(),
              hero.levels[3].blood * 470 / hero.levels.back().blood);

    // Rank 2 shows three stars and rank 0 still shows one, so the count is the rank plus one.
    EXPECT_EQ(game.pictures(Pic::SmallStar).size(), 3U);
    turnTo(1);
    EXPECT_EQ(game.pictures(Pic::SmallStar).size(), 1U);
}

TEST_F(HeroScreenTest, APriceOfNothingTakesItsButtonAwayAndCentresTheOther) {
    open();
    // This is a reference into the model, so a price changed here is what the next updateUI draws.
    LevelHero& next = model().getHero(0)->levels[1];
    // The button is found through its price label, whose parent it is; the price therefore has to
    // be on screen.
    const auto buttonX = [&](int price) {
        return centreX(game.labels(std::to_string(price)).at(0)->parent());
    };
    EXPECT_EQ(buttonX(next.goldUp), kGoldButton.x);
    EXPECT_EQ(buttonX(next.gemUp), kGemButton.x);

    next.gemUp = 0;
    game.app().updateUI();
    EXPECT_EQ(buttonX(next.goldUp), kLoneButton.x);
    EXPECT_EQ(game.pictures(Pic::Gem).size(), 1U) << "only the header's";
}

// With no next level the health stands alone without a gain, and with no next rank the cards read
// "0/0".
TEST_F(HeroScreenTest, AHeroAtBothCapsHasNothingToSell) {
    open();
    const Hero& hero = *model().getHero(0);
    model().setHeroLevel(0, hero.lastLevel());
    model().setHeroRank(0, hero.lastRank());
    setPurse(99999, 9999);
    EXPECT_EQ(game.labels("LIMIT").size(), 2U);
    EXPECT_THAT(game.texts(),
                IsSupersetOf<std::string>({"Limit", "0/0", std::to_string(hero.levels.back().blood)}));

    // The tap on kLoneButton covers the place to which a single remaining button would have moved.
    // The purse is full, so a sale would show in the balances.
    for (Vec2 place : {kGoldButton, kGemButton, kLoneButton, kRankButton}) game.tap(place);
    EXPECT_FALSE(game.popup());
    EXPECT_EQ(model().getGold(), 99999);
    EXPECT_EQ(model().getGem(), 9999);
}

TEST_F(HeroScreenTest, GoldThatArrivesIsCountedAndSweptAcrossItsPanel) {
    open();
    model().addGold(4321);
    game.app().updateUI(Currency::Gold);
    EXPECT_TRUE(game.showsLabel("4321"));
    EXPECT_EQ(game.timesPlayed(Sfx::Coins), 1);
    game.run(0.7F);
    // The burst travels while it plays; this is where it must be after 0.7 seconds.
    EXPECT_EQ(game.visible<ParticleSystem>().at(0)->position(), Vec2(340, 1160));
}

TEST_F(HeroScreenTest, TheHeroShownPreviewsItsSkillAgainAndAgain) {
    open();
    turnTo(2);
    // The container holds two children for each hero, and the second is the figure: hero 2 is
    // child 2 * 2 + 1 = 5.
    const auto& onCarousel = game.visible<ScrollView>().at(0)->container()->children();
    const auto playing = [&](int hero, const char* name) {
        return dynamic_cast<BaseHero*>(onCarousel.at(2 * hero + 1).get())->currentAnimation() == name;
    };
    // The preview must not start at once, so these four seconds have to pass without it. Each
    // round then waits for the skill and for the return to idle, which proves that it repeats,
    // while hero 0 off to the side stays idle.
    EXPECT_FALSE(game.runUntil([&] { return playing(2, "skill"); }, 4));
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(game.runUntil([&] { return playing(2, "skill"); }, 15));
        EXPECT_TRUE(playing(0, "idle"));
        EXPECT_TRUE(game.runUntil([&] { return playing(2, "idle"); }, 4));
    }
}

TEST_F(HeroScreenTest, ANewCelebrationReplacesTheOldSparklesAndMayBeLeftAtAnyTime) {
    open();
    setPurse(99999, 0);
    // Counts the layer's direct children that are visible and still have live particles, so an
    // emitter that has burnt out no longer counts.
    const auto emitters = [&] {
        return std::ranges::count_if(game.screen()->getLayer()->children(), [](const Ref<Node>& child) {
            const auto* emitter = dynamic_cast<ParticleSystem*>(child.get());
            return emitter && emitter->visible() && emitter->particleCount() > 0;
        });
    };
    // The second level-up comes 0.2 seconds after the first, while its sparkles are still alive.
    // Had they not been replaced, the count below would be higher.
    for (int level = 0; level < 2; ++level) {
        game.tap(kGoldButton);
        game.run(0.2F);
    }
    EXPECT_EQ(emitters(), 5 + 2);
    game.run(5);
    EXPECT_EQ(emitters(), 0);

    // Leaves in the middle of a celebration and runs on for 20 seconds, so that anything still
    // scheduled falls due after the player has gone back.
    game.tap(kGoldButton);
    game.pressBack();
    game.run(20);
    EXPECT_TRUE(game.isOn<MenuScreen>());
}

namespace {

/// The pictures of every bullet and skill that the hero's attacks show.
std::vector<std::string> strikePictures(const UIHeroConfig& look) {
    std::vector<std::string> paths;
    // Generic because skills and bullets have configs of different types; a step without a config
    // adds nothing.
    const auto note = [&](const auto& config) {
        if (config) paths.push_back(Res::getImg(config->picture));
    };
    for (const auto* list : {&look.normalAttack, &look.specialAttack}) {
        for (const FireNode& step : *list) {
            if (step.skill) note(step.skill->config);
            if (step.bullet) note(step.bullet->config);
            // A bullet may carry a skill of its own, with one more picture to prepare.
            if (step.bullet && step.bullet->skill) note(step.bullet->skill->config);
        }
    }
    return paths;
}

}  // namespace

TEST_F(HeroScreenTest, OnlyAFighterInBattlePreparesItsStrikesAndLeavingLetsThePicturesGo) {
    const auto loaded = [](const std::string& path) { return textures().find(path) != nullptr; };
    const std::string sheet = "conf/spine/hero/h1/acher.png";
    open();
    const std::vector<std::string> strikes = strikePictures(model().heroLook(0));
    // Both none_of and all_of hold for an empty list, so without this check the test could pass
    // without looking at a single picture.
    ASSERT_FALSE(strikes.empty());
    EXPECT_TRUE(loaded(sheet));
    EXPECT_TRUE(std::ranges::none_of(strikes, loaded));

    game.pressBack();
    game.settle();
    // One more frame after the slide, before the hero's sheet is expected to be gone.
    game.step();
    ASSERT_TRUE(game.isOn<MenuScreen>());
    EXPECT_FALSE(loaded(sheet));

    // Coming back has to load the sheet again, and the figure must get its skeleton data with it.
    enter();
    EXPECT_TRUE(loaded(sheet));
    EXPECT_NE(game.visible<BaseHero>().at(0)->data(), nullptr);
    game.pressBack();
    game.settle();
    BattleBot(game).enter(0);
    EXPECT_TRUE(std::ranges::all_of(strikes, loaded));
}
