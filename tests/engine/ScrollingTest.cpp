/*
 * Drives scroll views and tables with simulated fingers and whole frames, then checks offsets,
 * cell places and the calls that delegates get. The first fixture is its own delegate: a scroll
 * callback passes stopStep to the view, and a finish callback notes the offset at that moment. The
 * table fixture uses a recording owner, whose lists tell which cells were filled and touched.
 * Glides, bounces and animated moves run over frames, so the tests step before they check where
 * these end.
 */
#include "engine/WidgetStage.h"
#include "engine/actions/Actions.h"

namespace engine {
namespace {

class ScrollViewTest : public WidgetStage, public ScrollViewDelegate {
protected:
    // Content of 1060 in a view of 60 lets the offset run from 0 down to -1000. The view exists by
    // now, since member initialisers run before this body.
    ScrollViewTest() {
        view->setDirection(ScrollView::Direction::Horizontal);
        view->setContentSize({1060, 60});
        view->setDelegate(this);
    }

    void scrollViewDidScroll(ScrollView*) override { view->stopGlideAt(stopStep); }
    void scrollViewFinishScroll(ScrollView*) override { finishes.push_back(offset()); }
    float offset() const { return view->contentOffset().x; }

    ScrollView* view = scene()->add(make<ScrollView>(Size{60, 60}), {20, 20});
    std::vector<float> finishes;
    int stopStep = -1;
};

TEST_F(ScrollViewTest, ClipsItsContentAndFollowsADragAlongItsDirection) {
    view->addChild(make<ColorLayer>(colors::kRed, Size{70, 200}));
    drag({70, 50}, {40, 90});
    step(2);
    EXPECT_EQ(view->contentOffset(), Vec2(-30, 0));
    EXPECT_EQ(finishes, std::vector<float>{-30});
    shoot();
    EXPECT_EQ(pixel(20, 79), colors::kRed);
    // The layer of 70, shifted by -30, covers x from -10 to 60. Of these points, 19 and the y of
    // 80 lie outside the view, and 60 lies just past the end of the layer.
    for (const auto& [x, y] : {std::pair{19, 50}, {30, 80}, {60, 50}}) EXPECT_NE(pixel(x, y), colors::kRed);
}

TEST_F(ScrollViewTest, AFlingGlidesUntilItIsSlowCutShortOrCaught) {
    const auto glideOfAFling = [&](bool caught) {
        view->setContentOffset({});
        finishes.clear();
        fling({70, 50}, {-10, 0});
        step(2);
        if (caught) tap({50, 50});
        step(200);
        // Exactly one finish may be reported, at the place of rest, whatever ended the glide.
        EXPECT_EQ(finishes, std::vector{offset()});
        return -offset() - 50;
    };
    EXPECT_NEAR(glideOfAFling(false), 190, 5);
    EXPECT_NEAR(glideOfAFling(true), 20, 1);
    stopStep = 4;
    EXPECT_NEAR(glideOfAFling(false), 102, 5);
}

TEST_F(ScrollViewTest, BouncesBackBeforeItFinishesOrStopsDead) {
    drag({30, 50}, {80, 50});
    EXPECT_GT(offset(), 0);
    EXPECT_LT(offset(), 50);
    step(30);
    view->setContentOffset({-900, 0});
    fling({70, 50}, {-15, 0});
    step(60);
    // A finish reported before the bounce was over would show a value beyond 0 or -1000 here.
    EXPECT_EQ(finishes, (std::vector<float>{0, -1000}));

    view->setBounces(false);
    fling({70, 50}, {-15, 0});
    step();
    EXPECT_EQ(offset(), -1000);
    view->setContentOffset({40, 40});
    EXPECT_EQ(view->contentOffset(), Vec2());
}

TEST_F(ScrollViewTest, AnAnimatedMoveOutlastsATapButNotADrag) {
    // 0.3 s are 18 frames: the tap comes after the ninth, and the move still arrives by the
    // nineteenth.
    view->scrollTo({-300, 0}, 0.3F);
    step(9);
    EXPECT_GT(offset(), -300);
    tap({50, 50});
    step(10);
    EXPECT_EQ(offset(), -300);
    EXPECT_TRUE(finishes.empty());

    view->scrollTo({}, 0.3F);
    drag({70, 50}, {50, 50});
    step(30);
    // The drag of -20 starts from -300 and ends the animated move for good; had that gone on, 30
    // frames would have brought the offset to 0.
    EXPECT_EQ(offset(), -320);
}

TEST_F(ScrollViewTest, SwitchedOffInMidDragItSettles) {
    press({30, 50});
    slide({70, 50});
    view->setTouchEnabled(false);
    slide({0, 50});
    step(30);
    lift();
    drag({70, 50}, {30, 50});
    EXPECT_EQ(offset(), 0);
    EXPECT_FALSE(view->moving());
}

TEST_F(ScrollViewTest, OnlyTheFirstFingerDownScrollsItAndACancelEndsItsDrag) {
    InputDispatcher& input = director().input();
    input.touchBegan({70, 50}, 0);
    input.touchBegan({30, 50}, 1);
    input.touchMoved({75, 50}, 1);
    input.touchEnded({75, 50}, 1);
    input.touchMoved({50, 50}, 0);
    step(10);
    EXPECT_EQ(offset(), -20);
    input.touchCancelled();
    input.touchMoved({20, 50}, 0);
    input.touchEnded({20, 50}, 0);
    step(10);
    EXPECT_EQ(offset(), -20);
}

class TableViewTest : public WidgetStage {
protected:
    void SetUp() override { table->setDelegate(&owner); }
    float bottomOf(int index) const { return table->cellAtIndex(index)->worldBounds().y; }

    // Declared before the table, which is given its address and is destroyed first.
    RecordingTableOwner owner{50, {100, 25}};
    Ref<TableView> table = make<TableView>(&owner, kSize);
};

TEST_F(TableViewTest, HoldsOnlyTheCellsInViewAndRecyclesThemClean) {
    scene()->addChild(table);
    EXPECT_EQ(owner.filled, (std::vector{0, 1, 2, 3}));
    EXPECT_EQ(bottomOf(0), 75);
    TableViewCell* first = table->cellAtIndex(0);
    first->runAction(act::forever(act::delay(1)));

    table->scrollTo({}, 1);
    step(61);
    EXPECT_EQ(bottomOf(49), 0);
    EXPECT_EQ(table->container()->children().size(), 4U);
    // Rows of 25 in a height of 100 show four when aligned and five in mid-scroll, so five cells
    // serve all fifty rows.
    EXPECT_EQ(owner.made, 5);
    EXPECT_FALSE(first->hasActions());
}

TEST_F(TableViewTest, FillsFromTheBottomOrFromTheLeft) {
    scene()->addChild(table);
    table->setFillOrder(TableView::FillOrder::BottomUp);
    EXPECT_EQ(bottomOf(1), 25);
    table->setDirection(ScrollView::Direction::Horizontal);
    table->setContentOffset({-200, 0});
    EXPECT_EQ(table->container()->children().size(), 1U);
    EXPECT_EQ(table->cellAtIndex(2)->worldBounds(), Rect(0, 0, 100, 25));
}

TEST_F(TableViewTest, AReloadKeepsThePlaceAndAnUpdateAsksForOneCellInView) {
    scene()->addChild(table);
    drag({50, 10}, {50, 60});
    owner.count = 80;
    table->reloadData();
    // The drag of 50 moved the table by two rows of 25, so row 2 is at the top, and it must stay
    // there though the count went from 50 to 80.
    EXPECT_EQ(bottomOf(2), 75);

    owner.filled.clear();
    table->updateCellAtIndex(3);
    table->updateCellAtIndex(30);
    EXPECT_EQ(owner.filled, std::vector{3});

    for (const int count : {2, 0, 9}) {
        owner.count = count;
        table->reloadData();
        EXPECT_EQ(table->container()->children().size(), std::min<std::size_t>(count, 4));
        // With a count of 0 there is no cell 0 to ask for its place.
        EXPECT_TRUE(count == 0 || bottomOf(0) == 75);
    }
}

TEST_F(TableViewTest, OnlyATapTouchesACell) {
    scene()->addChild(table);
    press({50, 60});
    EXPECT_EQ(owner.lit, table->cellAtIndex(1));
    lift();
    drag({50, 60}, {50, 40});
    // The drag pulled the rows down past their start, and these frames let them settle back.
    step(30);

    table->setDraggable(false);
    drag({50, 10}, {50, 60});
    drag({50, 10}, {50, 59});
    EXPECT_EQ(bottomOf(0), 75);

    press({50, 90});
    table->reloadData();
    lift();
    EXPECT_EQ(owner.touched, (std::vector{1, 3}));
    EXPECT_EQ(owner.lit, nullptr);
}

}  // namespace
}  // namespace engine
