// The spinner, the toasts and the message boxes.

#include "Base/CommonDialog.h"
#include "Base/FrameTest.h"
#include "Base/Progress.h"
#include "Base/Toast.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using NoticesTest = FrameTest;

TEST_F(NoticesTest, TheSpinnerGivesUpTwentySecondsAfterTheLastRequestEvenIfTheClockIsSetBack) {
    Progress::show(true, true);
    game.run(15);
    Progress::show(true, true);
    EXPECT_EQ(app().dialogs().size(), 1U);
    // The second request starts the 20 seconds again: the spinner is still up 34.5 seconds after
    // the first request, 19.5 after the second, and gone at 20.5. Both requests share one dialog.
    game.run(19.5F);
    EXPECT_TRUE(Progress::isShow());
    game.run(1);
    EXPECT_FALSE(Progress::isShow());

    Progress::show(true, true);
    // With the clock an hour back, a deadline taken from it would be an hour away; the spinner
    // must still go within 21 seconds of play.
    game.moveClock(-3600);
    EXPECT_TRUE(game.runUntil([] { return !Progress::isShow(); }, 21));
}

TEST_F(NoticesTest, APopupWaitsBeneathTheSpinnerAndBackClosesOnlyTheSpinner) {
    Progress::show(true, true);
    auto* box = CommonDialog2::create("Title", "Text", "Yes", {}, "No", {});
    box->show();
    // Neither this tap on the button nor the next one outside the box may reach the popup while
    // the spinner lies over it.
    game.tapNode(game.labels("Yes").at(0));
    game.tap({360, 20});
    EXPECT_THAT(app().dialogs(), ElementsAre(box, Progress::getInstance()));

    game.pressBack();
    EXPECT_FALSE(Progress::isShow());
    EXPECT_EQ(game.popup(), box);
    game.tapLabel("Yes");
    EXPECT_FALSE(app().isShowpop());
}

TEST_F(NoticesTest, ToastsTakeTurnsAndOutliveAChangeOfScreen) {
    for (const char* text : {"one", "two", "three"}) Toast::show(text, 1);
    // "one" is still up at 1.5 seconds, across the change of screen, and "two" has taken over by
    // 1.7. All three turns are done at 5.0, so a toast asked for 1 second holds its place for a
    // little over a second and a half.
    game.run(1.5F);
    open("a");
    EXPECT_TRUE(game.showsToast("one"));
    game.run(0.2F);
    EXPECT_TRUE(game.showsToast("two"));
    game.run(3.3F);
    EXPECT_THAT(game.toasts(), ElementsAre("one", "two", "three"));
    EXPECT_TRUE(game.visible<Toast>().empty());
}

TEST_F(NoticesTest, ALongToastWrapsAndGrowsUpward) {
    std::string text;
    for (int i = 0; i < 30; ++i) text += "raven ";
    Toast::show(text, 1);
    const Rect box = game.pictures(Pic::ToastBacking).at(0)->worldBounds();
    const Label* label = game.visible<Label>().at(0);
    EXPECT_GT(label->lineCount(), 2);
    // The lower edge stays at 225 and the box is 20 taller than its text, so a label 100 high
    // gives a box from 225 to 345. More lines only raise the upper edge.
    EXPECT_EQ(box, Rect(40, 225, 640, static_cast<int>(label->height() + 20)));
}

TEST_F(NoticesTest, AOneButtonBoxClosesOnlyByItsButtonWhichMayOpenAnother) {
    // Opened from the first box's own callback, so closing the first must not take the second with
    // it.
    const auto openSecond = [] { CommonDialog1::create("Second", "Text", "Fine")->show(); };
    CommonDialog1::create("First", "Text", "Next", openSecond)->show();
    game.pressBack();
    game.tap({360, 20});
    game.tapLabel("Next");
    EXPECT_FALSE(game.showsLabel("First"));
    game.tapLabel("Fine");
    EXPECT_FALSE(app().isShowpop());
    // One click for each button; Back and the tap outside make no sound.
    EXPECT_EQ(game.timesPlayed(Sfx::Click), 2);
}

// Each row gives a way out, whether the box is cancelable, whether it should close and which
// callback should have run. Buttons work whatever the setting, while cancelling closes the box
// without calling either one.
TEST_F(NoticesTest, WaysOutOfATwoButtonBox) {
    const struct {
        const char* way;
        std::function<void()> act;
        bool cancelable;
        bool closes;
        std::string chosen;
    } cases[] = {
        {"left", [&] { game.tapLabel("Yes"); }, false, true, "yes"},
        {"right", [&] { game.tapLabel("No"); }, true, true, "no"},
        {"back", [&] { game.pressBack(); }, true, true, ""},
        {"tap above",
         [&] {
             game.tap({360, 1100});
         },
         true, true, ""},
        {"tap beside",
         [&] {
             // Beside the box is not a way out, even when it is cancelable.
             game.tap({5, 650});
         },
         true, false, ""},
        {"drag out",
         [&] {
             // This drag and the next have one end at the box and one below it. Neither closes it,
             // so a single end outside is not enough.
             game.drag({360, 650}, {360, 20});
         },
         true, false, ""},
        {"drag in",
         [&] {
             game.drag({360, 20}, {360, 650});
         },
         true, false, ""},
        {"back, not cancelable", [&] { game.pressBack(); }, false, false, ""},
        {"tap above, not cancelable",
         [&] {
             game.tap({360, 1100});
         },
         false, false, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.way);
        // The callbacks append rather than assign, so a choice reported twice would read "yesyes"
        // and fail.
        std::string chosen;
        auto* box = CommonDialog2::create(
            "Title", "Text", "Yes", [&] { chosen += "yes"; }, "No", [&] { chosen += "no"; });
        box->setIscancel(each.cancelable);
        box->show();
        each.act();
        EXPECT_EQ(!app().isShowpop(), each.closes);
        EXPECT_EQ(chosen, each.chosen);
        // Takes away a box that the case rightly left open, so that `isShowpop` in the next round
        // speaks only of its own box.
        app().removeDialog(app().topDialog());
    }
}

}  // namespace
