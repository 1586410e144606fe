/*
 * Takes the game through start, restart and changes of screen, and checks what `AppManager` keeps,
 * shows or hands over on the way. The `StartTest` cases start the game themselves, because the
 * view size, language and device answers have to be set before that. The `AppManagerTest` cases
 * begin with the game launched and its first screen finished, as `FrameTest` leaves it.
 * `HeaderScreen` links the two sides: it lends its label to `AppManager` when its layer is built
 * and takes it back when the layer goes.
 */
#include "Base/FrameTest.h"
#include "FBHelper/JavaCalls.h"
#include "Model/GameManager.h"
#include "Screen/MenuScreen.h"
#include "Screen/SplashScreen.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

using StartTest = GameTest;

TEST_F(StartTest, TheSplashGivesWayToTheMenuAfterTwoSecondsInTheForeground) {
    // With no view size given, the viewport is expected to be the design size.
    game.setup.viewSize.reset();
    game.launch();
    EXPECT_TRUE(game.logged("corvatide_start"));
    EXPECT_EQ(director().viewport(), Rect(kDesignSize));
    EXPECT_TRUE(game.showsPicture(Pic::Splash));

    game.pressBack();
    // Only foreground time counts: 1.8 seconds, then 5 in the background that must not, then one
    // step and 0.3 more, which passes 2 seconds. The press of Back before it must not cut the
    // splash short.
    game.run(1.8F);
    game.enterBackground();
    game.run(5);
    game.enterForeground();
    game.step();
    EXPECT_TRUE(game.isOn<SplashScreen>());
    game.run(0.3F);
    EXPECT_TRUE(game.isOn<MenuScreen>());
    EXPECT_EQ(game.app().screens().size(), 1U);
}

TEST_F(StartTest, TheLoginIdentityOutlastsARestartAndTheDeviceIsAskedAfresh) {
    game.setup.answers.deviceId = "phone-7";
    game.start();
    // Belongs to the running game, so it is not used after `stop`; the second start is read
    // through a fresh reference.
    PlayerModel& before = game.app().player();
    EXPECT_EQ(before.displayName, "Player");
    EXPECT_EQ(game.app().deviceId(), "phone-7");
    EXPECT_FALSE(game.app().isVietnamese());
    before.userName = "wren";
    before.displayName = "Wren";
    before.loginType = LoginType::SocialNetwork;
    before.loginState = 1;
    game.app().savePlayer();
    game.stop();

    game.setup.language = "VI";
    // The device now gives no answer. An empty id after the restart shows that "phone-7" was not
    // carried over with the login.
    game.java().script(calls::activity::kGetDeviceId, [](JavaArguments) { return std::nullopt; });
    game.start();
    const PlayerModel& after = game.app().player();
    EXPECT_EQ(std::tie(after.userName, after.displayName, after.loginType, after.loginState),
              std::tuple("wren", "Wren", LoginType::SocialNetwork, 1));
    EXPECT_TRUE(game.app().isVietnamese());
    EXPECT_EQ(game.app().deviceId(), "");
}

TEST_F(StartTest, TheDriverNoticesALeak) {
    game.launch();
    Ref<Node> kept = make<Node>();
    EXPECT_THROW(game.stop(), DriverError);
    // The node is let go and the pool drained here, so that this deliberate leak does not reach
    // the teardown or the next test.
    kept = nullptr;
    RefCounted::drainReleasePool();
}

/// Shows the mana countdown, as a screen with the currency header does.
class HeaderScreen : public ProbeScreen {
public:
    HeaderScreen(const std::string& name, std::vector<std::string>& diary)
        : ProbeScreen(name, diary), labelName_(name) {}

    // Set anew with each layer, and to be read only while that layer stands.
    Label* countdown = nullptr;
    int refreshes = 0;

    void onCreateLayer(BaseLayer* layer) override {
        ProbeScreen::onCreateLayer(layer);
        countdown = add(ui::label("", 20), kScreenCentre);
        countdown->setName(labelName_);
        // Paired with `removeLabelMana` below. During a slide the new screen's label may be set
        // before the old screen's layer is gone, which is the order the quick slides try out.
        AppManager::getInstance()->setLabelMana(countdown);
    }
    void onDesTroyLayer() override {
        ProbeScreen::onDesTroyLayer();
        AppManager::getInstance()->removeLabelMana();
    }
    void updateUI(Currency /*kind*/, Vec2 /*start*/) override { ++refreshes; }

private:
    // A copy of its own, as the name in `ProbeScreen` is private.
    std::string labelName_;
};

using AppManagerTest = FrameTest;

TEST_F(AppManagerTest, TheCountdownFollowsQuickSlidesAndHidesOnceTheManaIsFull) {
    HeaderScreen* last = nullptr;
    // Each slide starts without waiting for the one before. `last` ends up as "c", the screen
    // whose label must be running after the slides settle.
    for (const char* name : {"a", "b", "c"}) app().switchScreenWithAni(last = probe<HeaderScreen>(name));
    game.settle();

    GameManager& manager = *GameManager::Instance();
    // Leaves the mana one short of full: with a cap of 10 and 4 in hand it adds 5. The countdown
    // therefore has a single point left to wait for.
    ASSERT_TRUE(manager.addMana(kManaCap - 1 - manager.getMana()));
    game.run(3);
    EXPECT_TRUE(last->countdown->visible());
    EXPECT_EQ(last->countdown->text(), Util::convertTime(manager.getTimeCountMana()));

    last->refreshes = 0;
    // An hour fills the last point. The label must hide, and the screen be refreshed once, not on
    // every step after.
    game.moveClock(3600);
    game.run(1);
    EXPECT_FALSE(last->countdown->visible());
    EXPECT_EQ(last->refreshes, 1);
}

TEST_F(AppManagerTest, ALabelThatWasNeverReleasedIsNotWrittenOnceItHasGone) {
    // Spends mana so that a countdown is due; with full mana the label might stay untouched for
    // the wrong reason.
    GameManager::Instance()->addMana(-kManaPerBattle);
    // The `Ref` keeps the label alive after its screen has gone, so its text can still be read at
    // the end.
    const Ref<Label> label = open("a")->add(ui::label("untouched", 20), kScreenCentre);
    app().setLabelMana(label);
    open("b");
    game.step();
    EXPECT_EQ(label->text(), "untouched");
}

TEST_F(AppManagerTest, TheLevelToReopenIsHandedOverOnceAndCapped) {
    app().setLevelGame(75);
    EXPECT_EQ(app().getLevelGame(), 69);
    // The first read also clears the level, and -1 means that none is waiting.
    EXPECT_EQ(app().getLevelGame(), -1);
}

TEST_F(AppManagerTest, TheWayBackToTheMenuKeepsTheMenuAndTheTopScreen) {
    BaseScreen* bottom = open("bottom");
    BaseScreen* menu = MenuScreen::create();
    app().switchScreen(menu);
    open("map");
    BaseScreen* battle = open("battle");
    app().backFromPlayToMenu();
    // Only "map", between the menu and the top screen, is taken out; what lies beneath the menu
    // stays.
    EXPECT_THAT(app().screens(), testing::ElementsAre(bottom, menu, battle));
}

}  // namespace
