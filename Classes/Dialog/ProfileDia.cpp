/*
 * Builds a panel with the win and lose totals above a grid of battle items and hero cards, each
 * with the number held. The dialog is the grid's data source and answers for the count, size and
 * content of its cells. The numbers are read from GameManager as each label is made, and nothing
 * here updates them later.
 */
#include "Dialog/ProfileDia.h"

#include "Base/MultiColumnTableView.h"
#include "Base/Ui.h"
#include "Model/GameManager.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr Color kRecordBrown{116, 58, 38};
constexpr Color kCountOutline{20, 30, 40, 250};
constexpr float kPictureSide = 100;

void addRecord(Node* panel) {
    panel->add(ui::picture(Pic::Ribbon, anchor::kTop), {340, 760})->add(ui::label("Challnge", 34), {161, 28});

    Node* box =
        panel->add(ui::nineSlice(Pic::LightBox1, {25, 25, 10, 10}, {600, 100}, anchor::kTopLeft), {40, 682});
    const auto addLine = [box](const std::string& text, Vec2 side, float x) {
        box->add(Util::reScaleSprite(ui::label(text, 30, {.color = kRecordBrown, .anchor = side})), {x, 50});
    };
    addLine(format("Win: %d", GameManager::Instance()->getWin()), anchor::kLeft, 50);
    addLine(format("Lose: %d", GameManager::Instance()->getLose()), anchor::kRight, 550);
}

TableViewCell* possessionCell(Pic id, int count) {
    auto* cell = make<TableViewCell>();
    // The point {75, 75} is the middle of the 150 by 150 cell that cellSizeForTable gives, so the
    // two must change together.
    Sprite* backing = cell->add(Util::reScaleSprite(ui::picture(Pic::ProfileCell)), {75, 75});
    backing->add(ui::fitted(id, kPictureSide), {65, 67});
    backing->add(
        ui::label(std::to_string(count), 30, {.outline = kCountOutline, .anchor = anchor::kBottomRight}),
        {120, 10});
    return cell;
}

}  // namespace

ProfileDia* ProfileDia::create() {
    auto* dialog = make<ProfileDia>();
    dialog->init();
    return dialog;
}

void ProfileDia::init() {
    Node* panel = openPanel("PROFILE", 160, 900, {655, 1005});
    addRecord(panel);

    Node* box =
        panel->add(ui::nineSlice(Pic::InnerPanel, {25, 25, 56, 56}, {620, 490}, anchor::kTopLeft), {30, 562});
    auto* grid = MultiColumnTableView::create(this, {600, 450});
    // Four columns of 150 fill the width of 600, and the height of 450 shows three rows. With
    // dragging off, a thirteenth cell would be out of reach.
    grid->setColCount(4);
    grid->setDraggable(false);
    box->add(grid, {10, 20});
}

int ProfileDia::numberOfCellsInTableView(TableView* /*grid*/) {
    return kBattleItemCount + kHeroCount;
}

Size ProfileDia::cellSizeForTable(TableView* /*grid*/) {
    return {150, 150};
}

TableViewCell* ProfileDia::tableCellAtIndex(TableView* /*grid*/, int index) {
    const GameManager* game = GameManager::Instance();
    // Battle items take the first indices and heroes the rest, so index kBattleItemCount is hero
    // 0. This needs isValid to accept exactly the numbers below kBattleItemCount.
    if (const BattleItem item{index}; isValid(item))
        return possessionCell(shopItemPic(item), game->getItem(item));
    const int hero = index - kBattleItemCount;
    return possessionCell(heroCardPic(hero), game->getCard(hero));
}
