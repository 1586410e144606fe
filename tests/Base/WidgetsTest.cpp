/*
 * Works the zooming button and the grid view through simulated touches on a widget stage. The
 * button must return to its own scale however a press ends. The grid fills its view with as many
 * columns or lanes as fit, and its cells are checked by their place on the stage.
 */
#include "Base/MenuItemLabelEx.h"
#include "Base/MultiColumnTableView.h"
#include "engine/WidgetStage.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace {

using PressZoomTest = WidgetStage;

TEST_F(PressZoomTest, SwellsWhileHeldAndAlwaysComesBackToItsOwnScale) {
    std::vector<float> scalesAtTap;
    auto* button = MenuItemLabelEx::create(make<ColorLayer>(colors::kRed, Size{20, 20}),
                                           [&](MenuItem* item) { scalesAtTap.push_back(item->scale().x); });
    button->setScale(0.8F);
    scene()->add(make<Menu>(), {})->add(button, {50, 50});

    press({50, 50});
    step(7);
    slide({90, 90});
    step(3);
    slide({50, 50});
    step(7);
    // Sliding off and back on resumes the press, and a held button grows by a fifth: 0.8 * 1.2 =
    // 0.96.
    EXPECT_FLOAT_EQ(button->scale().x, 0.96F);
    lift();
    // The scale is already restored when the action runs, so the action never sees the swollen
    // size.
    EXPECT_EQ(scalesAtTap, std::vector{0.8F});

    press({50, 50});
    step(7);
    // Disabled in the middle of a press, the button must shrink back without running its action.
    button->setEnabled(false);
    lift();
    press({50, 50});
    step(7);
    EXPECT_EQ(button->scale().x, 0.8F);
    EXPECT_EQ(scalesAtTap.size(), 1U);
}

class GridTest : public WidgetStage {
protected:
    MultiColumnTableView* show(Size view) {
        auto* grid = MultiColumnTableView::create(&owner, view);
        grid->setDelegate(&owner);
        return scene()->add(grid, {});
    }

    RecordingTableOwner owner{7, {200, 150}};
};

TEST_F(GridTest, CentresCellsInTheirColumnsFromTheTop) {
    auto* grid = show({639, 450});
    EXPECT_EQ(grid->colCount(), 3);
    EXPECT_EQ(grid->contentSize(), Size(639, 480));
    // Each of the three columns is 213 wide, which leaves 6.5 on either side of a cell: 213 + 6.5
    // = 219.5.
    EXPECT_EQ(grid->cellAtIndex(4)->worldBounds(), Rect(219.5, 150, 200, 150));
    EXPECT_EQ(grid->cellAtIndex(6)->worldBounds().y, 0);

    tap({320, 200});
    tap({320, 50});
    EXPECT_EQ(owner.touched, std::vector{4}) << "the gap in the last row is no cell";

    grid->setColCount(2);
    drag({300, 50}, {300, 150});
    EXPECT_EQ(grid->cellAtIndex(0)->worldBounds().y, 400);
    // Two columns of 319.5 leave 59.75 at the side. Cell 6 is now in the fourth row, at 300 - 3 *
    // 150 = -150, and the drag lifts it by 100.
    EXPECT_EQ(grid->cellAtIndex(6)->worldBounds(), Rect(59.75, -50, 200, 150));
    // A view narrower than one cell still gets a column.
    EXPECT_EQ(show({100, 450})->colCount(), 1);
}

TEST_F(GridTest, AHorizontalGridStacksLanesAndScrollsSideways) {
    auto* grid = show({400, 300});
    grid->setDirection(ScrollView::Direction::Horizontal);
    // Two lanes fit in the height, so seven cells need four columns, 800 wide in a view of 400.
    EXPECT_EQ(grid->minContainerOffset(), Vec2(-400, 0));
    EXPECT_EQ(grid->cellAtIndex(3)->worldBounds(), Rect(200, 150, 200, 150));
    // This cell would begin at 400, just outside the view, so it has not been made.
    EXPECT_EQ(grid->cellAtIndex(4), nullptr);
}

}  // namespace
