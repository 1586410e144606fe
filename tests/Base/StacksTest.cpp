/*
 * Exercises the app's two stacks, screens and popups. Probe screens write each build, ready,
 * unbuild and destroy into a shared diary, so the tests can check the order of events as well as
 * the final state. A covered screen gives up its layer and gets a new one on its return, while
 * popups take input away from the screen beneath until the last of them is gone. The final test
 * mixes all of this at random and checks that control comes back.
 */
#include "Base/CommonDialog.h"
#include "Base/FrameTest.h"
#include "Base/Progress.h"
#include "engine/core/Random.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using StacksTest = FrameTest;

// Shows a plain popup and, if given a counter, adds one to it at each dismissal. The counter is
// held by pointer and must outlive the popup.
BaseDialog* showPopup(int* dismissals = nullptr) {
    auto* popup = make<BaseDialog>();
    if (dismissals) popup->setOndissmiss([dismissals] { ++*dismissals; });
    popup->show();
    return popup;
}

TEST_F(StacksTest, ACoveredScreenIsRebuiltWhenBackFinishesTheOneAbove) {
    // The covered screen lives on without a layer, so a plain pointer to it will do. The upper one
    // is held weakly because Back destroys it.
    ProbeScreen* first = open("a");
    const Weak<ProbeScreen> second = open("b");
    EXPECT_EQ(first->getLayer(), nullptr);

    game.pressBack();
    // A covered screen is unbuilt before the next is built, and the finished one is destroyed
    // before the one below is built again.
    EXPECT_THAT(diary, ElementsAre("a build", "a ready", "a unbuild", "b build", "b ready", "b unbuild",
                                   "b destroy", "a build", "a ready"));
    EXPECT_EQ(second.get(), nullptr);

    // There is no screen under this one to return to, so the key must leave it in place.
    game.pressKey(Key::Backspace);
    EXPECT_EQ(game.screen(), first) << "the last screen stays";
}

TEST_F(StacksTest, SlidesRunLeftwardsBothWaysAndCompleteTheLayerAtTheirEnd) {
    ProbeScreen* first = open("a");
    ProbeScreen* second = probe("b");
    diary.clear();
    app().switchScreenWithAni(second);
    game.step(5);
    // Both layers have moved 240 to the left: the old one from 0 to -240, the new one from 720 to
    // 480.
    EXPECT_NEAR(first->getLayer()->x(), -240, 0.1);
    EXPECT_NEAR(second->getLayer()->x(), 480, 0.1);
    game.pressBack();
    EXPECT_EQ(game.screen(), second) << "Back waits for the first complete layer";
    game.step(9);
    EXPECT_THAT(diary, ElementsAre("b build", "a unbuild", "b ready"));

    diary.clear();
    second->finish();
    // The second call comes while the first is under way and must change nothing, so "b destroy"
    // appears once in the diary.
    second->finish();
    game.step(5);
    // Going back does not reverse the movement: the leaving layer again goes left and the
    // returning one comes in from the right.
    EXPECT_NEAR(second->getLayer()->x(), -240, 0.1);
    EXPECT_NEAR(first->getLayer()->x(), 480, 0.1);
    game.step(10);
    EXPECT_THAT(diary, ElementsAre("a build", "b unbuild", "b destroy", "a ready"));
    EXPECT_EQ(first->getLayer()->x(), 0);
}

TEST_F(StacksTest, ALeavingScreenHearsNothing) {
    open("bottom");
    ProbeScreen* first = open("a");
    first->whenTapped = [this] { app().switchScreenWithAni(probe("b")); };
    game.tap(ProbeScreen::kButton);
    // The leaving layer is sliding, so the button's place is converted to where it is now.
    // Otherwise the tap could miss and prove nothing.
    game.tap(first->getLayer()->toWorld(ProbeScreen::kButton));
    EXPECT_EQ(first->taps, 1);
    EXPECT_EQ(first->touches, 0);
    // These are "bottom", "a" and one "b". A second tap that got through would have added another.
    EXPECT_EQ(app().screens().size(), 3U);
}

TEST_F(StacksTest, AScreenMayLeaveWhileItIsBeingBuilt) {
    ProbeScreen* first = open("a");
    ProbeScreen* second = probe("b");
    // The screen finishes itself from inside its own build, before its slide has begun. The screen
    // below must then be alone on the stack and take taps again.
    second->whileBuilding = [second] { second->finish(); };
    app().switchScreenWithAni(second);
    game.tapLabel("a");
    EXPECT_EQ(first->taps, 1);
    EXPECT_EQ(app().screens().size(), 1U);
}

TEST_F(StacksTest, CoveredScreensCanBeFinishedOrBroughtBack) {
    ProbeScreen* first = open("a");
    ProbeScreen* second = open("b");
    ProbeScreen* third = open("c");
    app().bringScreen(first);
    // The stack is listed from the bottom up: bringing "a" to the top turns a, b, c into b, c, a.
    EXPECT_THAT(app().screens(), ElementsAre(second, third, first));

    diary.clear();
    app().finishOtherCurr();
    // They go from the top down, and there is no "unbuild" because covered screens had no layer
    // left.
    EXPECT_THAT(diary, ElementsAre("c destroy", "b destroy"));
    EXPECT_THAT(app().screens(), ElementsAre(first));
}

TEST_F(StacksTest, OnlyTheTopPopupHearsInputAndTheLastGivesControlBack) {
    open("a");
    ProbeScreen* screen = open("b");
    // The finger is already down when the popup appears. The screen must be told that this touch
    // is cancelled, or it would wait for a lift that it never hears.
    game.press({10, 10});
    int lowerClosed = 0;
    BaseDialog* lower = showPopup(&lowerClosed);
    EXPECT_EQ(screen->cancelledTouches, 1);
    BaseDialog* upper = showPopup();
    // Back may not close this popup, and it must not fall through to the one below either.
    upper->setIscancel(false);

    game.tap(ProbeScreen::kButton);
    game.pressBack();
    EXPECT_THAT(app().dialogs(), ElementsAre(lower, upper));
    EXPECT_EQ(screen->taps, 0);

    upper->dismiss();
    // The dimming belongs to the stack as a whole and stays while the lower popup is open.
    EXPECT_TRUE(dimmed());
    game.pressBack();
    EXPECT_EQ(lowerClosed, 1);
    EXPECT_FALSE(dimmed());
    ASSERT_EQ(game.screen(), screen) << "one press closes one thing";
    game.tap(ProbeScreen::kButton);
    EXPECT_EQ(screen->taps, 1);
}

TEST_F(StacksTest, ShowingOrDismissingTwiceCountsOnce) {
    open("a");
    int dismissals = 0;
    BaseDialog* popup = showPopup(&dismissals);
    popup->show();
    EXPECT_EQ(app().dialogs().size(), 1U);
    // The two calls follow each other with no step between them, so the second meets a popup that
    // has just been dismissed.
    popup->dismiss();
    popup->dismiss();
    EXPECT_EQ(dismissals, 1);
    EXPECT_FALSE(app().isShowpop());
}

TEST_F(StacksTest, AButtonMadeBeneathAPopupCannotBePressed) {
    ProbeScreen* screen = open("a");
    showPopup();
    // Added after the popup has taken control from the screen, so switching off the buttons that
    // existed at that moment is not enough.
    ui::addMenu(screen->getLayer())->add(ui::button(Pic::CloseButton, [] { FAIL(); }), kScreenCentre);
    game.tap(kScreenCentre);
}

TEST_F(StacksTest, ControlReachesSevenGenerationsDown) {
    BaseLayer* layer = BaseLayer::create();
    Node* sixth = layer;
    // Each pass hangs a node under the last, which leaves sixth six levels below the layer. The
    // scroll view is then on level seven, and the menu, under one more node, on level eight, where
    // disableControl no longer reaches.
    for (int i = 0; i < 6; ++i) sixth = sixth->add(make<Node>(), {});
    auto* seventh = sixth->add(make<ScrollView>(Size(10, 10)), {});
    auto* eighth = sixth->add(make<Node>(), {})->add(make<Menu>(), {});
    layer->disableControl();
    EXPECT_FALSE(seventh->touchEnabled());
    EXPECT_TRUE(eighth->enabled());
}

TEST_F(StacksTest, NoOrderOfEventsStrandsALayerOrLosesControl) {
    // The fixed seed makes each run play the same sequence, so a failing round can be repeated.
    Random random(7);
    // The list must not be empty, which is why the events below check for a screen or popup first.
    const auto anyOf = [&](const auto& list) {
        return list[random.below(static_cast<int>(list.size()))].get();
    };
    const std::vector<std::function<void()>> events{
        [&] { open("plain"); },
        [&] { app().switchScreenWithAni(probe("slid")); },
        [&] { app().finishCurrentScreen(); },
        [&] { app().screens().empty() ? void() : anyOf(app().screens())->finish(); },
        [&] { app().screens().empty() ? void() : app().bringScreen(anyOf(app().screens())); },
        [&] { showPopup(); },
        [&] { app().isShowpop() ? anyOf(app().dialogs())->dismiss() : void(); },
        [&] { Progress::show(true, true); },
        [&] { Progress::hide(); },
        [&] { game.pressBack(); },
        [&] { game.press(ProbeScreen::kButton); },
        [&] { game.step(random.below(10)); },
    };

    for (int round = 0; round < 400; ++round) {
        for (int i = 0; i < 8; ++i) events[random.below(static_cast<int>(events.size()))]();
        // The number of popups is taken before the first press, because the list shrinks as they
        // close. One Back for each must be enough.
        for (std::size_t open = app().dialogs().size(); open > 0; --open) game.pressBack();
        ASSERT_FALSE(app().isShowpop() || dimmed()) << "round " << round;
        game.settle();

        auto* screen = game.screen<ProbeScreen>();
        // Once all slides have settled, the one layer left is that of the top screen, or none if
        // the stack is empty.
        ASSERT_EQ(app().children().size(), screen ? 1U : 0U) << "round " << round;
        if (!screen) continue;
        ASSERT_TRUE(screen->isLive());
        const int before = screen->taps + screen->touches;
        game.tap(ProbeScreen::kButton);
        game.tap(kScreenCentre);
        // Whatever happened before, both taps must arrive, whether counted as a tap on the button
        // or as a touch elsewhere.
        ASSERT_EQ(screen->taps + screen->touches, before + 2) << "round " << round;
    }
}

}  // namespace
