/*
 * Plays touches into a menu and a slider and checks what their callbacks receive, which item is
 * selected and which pixels result. The menu tests share a fixture whose 20 by 20 item is centred
 * at 50, 50, so it covers 40 to 60 both ways, and whose counter rises with each activation.
 */
#include "engine/WidgetStage.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

Sprite* block(int width, int height, Color color) {
    return make<Sprite>(make<Texture>(Image::filled(width, height, color)));
}

class MenuTest : public WidgetStage {
protected:
    MenuTest() { scene()->addChild(menu); }

    // The references keep item and menu alive while a test has them out of the scene. The callback
    // reads the counter only when a tap arrives, so its later declaration does no harm.
    Ref<MenuItem> item = make<MenuItem>(block(20, 20, colors::kWhite), [this] { ++taps; });
    Ref<Menu> menu = make<Menu>();
    int taps = 0;

    void SetUp() override { menu->add(item.get(), {50, 50}); }
};

TEST_F(MenuTest, ActivatesOnlyWhereTheFingerLiftsAndSwallowsOnlyHits) {
    int below = 0;
    // This listener claims whatever reaches it, so its count shows which touches the menu let
    // through.
    scene()->listen({.touchBegan = [&](const Touch&) { return ++below > 0; }});
    press({41, 59});
    EXPECT_TRUE(item->isSelected());
    slide({70, 50});
    EXPECT_FALSE(item->isSelected());
    lift();
    EXPECT_EQ(taps, 0);

    press({50, 50});
    slide({70, 50});
    slide({55, 50});
    lift();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(below, 0);
    tap({39, 50});
    EXPECT_EQ(below, 1);
}

TEST_F(MenuTest, AnInterruptedTouchNeitherActivatesNorSticks) {
    const std::function<void(bool)> switches[] = {
        [&](bool on) { menu->setEnabled(on); },
        [&](bool on) { item->setEnabled(on); },
        [&](bool on) { menu->setVisible(on); },
        [&](bool on) { on ? scene()->addChild(menu) : menu->removeFromParent(); },
        [&](bool on) { on ? menu->addChild(item) : item->removeFromParent(); },
    };
    for (const auto& turn : switches) {
        taps = 0;
        press({50, 50});
        // The switch goes off with the finger still down; the tap after it is back on shows that
        // no half-finished touch was left behind.
        turn(false);
        lift();
        EXPECT_EQ(taps, 0);
        EXPECT_FALSE(item->isSelected());
        turn(true);
        tap({50, 50});
        EXPECT_EQ(taps, 1);
    }
}

TEST_F(MenuTest, ADisabledItemTintsItsFaceAndCaptions) {
    item->content()->add(block(4, 4, colors::kRed), {10, 10});
    item->setEnabled(false);
    shoot();
    EXPECT_EQ(pixel(42, 42), colors::kGrey);
    EXPECT_EQ(pixel(50, 50), colors::kRed * colors::kGrey);
    item->setDisabledColor(colors::kWhite);
    shoot();
    EXPECT_EQ(pixel(42, 42), colors::kWhite);
}

TEST_F(MenuTest, InAScrollViewATapActivatesAndADragScrolls) {
    auto* view = scene()->add(make<ScrollView>(Size{100, 70}), {});
    view->setDirection(ScrollView::Direction::Vertical);
    view->setContentSize({100, 500});
    view->addChild(menu);
    // Three units of movement still count as a tap; the thirty below become a scroll.
    drag({50, 50}, {50, 47});
    EXPECT_EQ(taps, 1);

    press({50, 50});
    slide({50, 40});
    slide({50, 20});
    EXPECT_FALSE(item->isSelected());
    lift();
    step(2);
    EXPECT_EQ(view->contentOffset(), Vec2(0, -30));
    EXPECT_FALSE(view->moving());

    // Scrolled by -30, the item appears at 85, above the view's 70 units of height.
    item->setY(115);
    tap({50, 85});
    EXPECT_EQ(taps, 1) << "the item is clipped away";
}

using SliderTest = WidgetStage;

TEST_F(SliderTest, FollowsTheFingerWithinWhatIsAllowed) {
    auto* slider = scene()->add(
        make<Slider>(block(80, 4, colors::kRed), block(80, 4, colors::kGreen), block(10, 20, colors::kBlue)),
        {50, 50});
    slider->setRange(0, 8);
    slider->setMaximumAllowed(7);
    std::vector<float> values;
    slider->setOnChange([&](float value) { values.push_back(value); });

    tap({50, 70});
    press({30, 58});
    // Ten units of width make one step of value: 200 stops at the allowed 7, 300 changes nothing
    // and so reports nothing, -50 gives 0 and 50 gives 4. The height no longer matters once the
    // thumb is held.
    for (const int x : {200, 300, -50, 50}) slide({x, 0});
    lift();
    EXPECT_EQ(values, (std::vector<float>{2, 7, 0, 4}));
    shoot();
    EXPECT_EQ(pixel(20, 50), colors::kGreen);
    EXPECT_EQ(pixel(50, 50), colors::kBlue);
    EXPECT_EQ(pixel(70, 50), colors::kRed);
}

}  // namespace
}  // namespace engine
