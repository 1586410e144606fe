/*
 * Shows a list of goods as a grid of cells and sorts the taps on them into two kinds. The shelf is
 * both the grid's data source and its delegate: the grid asks it for cells, which it fills from
 * the goods by index, and reports touches back to it. A tap on goods offered for a video goes to
 * onVideoChosen, and one on goods with a gem price to onTradeChosen, both left to the derived
 * class. Cells are recycled, so filling one must undo whatever its last goods left behind.
 */
#include "Dialog/GoodsShelf.h"

#include "Base/CommonDialog.h"
#include "Base/MultiColumnTableView.h"
#include "Base/Sound.h"
#include "Base/Ui.h"

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr float kCellWidth = 213;
constexpr float kMiddle = 101.5F;
constexpr float kPriceY = 53;
constexpr float kPressedScale = 1.05F;

class ShopCell : public TableViewCell {
public:
    // Creates the parts that `fill` later changes. Price and gem get only provisional places here,
    // since their layout depends on the goods.
    explicit ShopCell(const GoodsShelf::Look& look) : videoTextScale_(look.videoTextScale) {
        Sprite* card = add(Util::reScaleSprite(ui::picture(Pic::ShopCell)), {kCellWidth / 2, 153});
        card->add(ui::scaled(ui::picture(Pic::GoodsGlow), 0.311419F), {kMiddle, 185});
        picture_ = card->add(make<Sprite>(), {kMiddle, look.pictureY});
        card->add(ui::picture(Pic::AmountPlate, anchor::kBottom), {kMiddle, 90});
        amount_ = card->add(ui::label("", 34), {kMiddle, 117});
        price_ = card->add(ui::label("", 34, {.font = ui::kFontMedium}), {kMiddle, kPriceY});
        gem_ = card->add(ui::picture(Pic::Gem, anchor::kRight), {160, kPriceY});
    }

    void fill(const Goods& goods) {
        MySprite::setTexture(picture_, goods.picture);
        amount_->setText(std::to_string(goods.amount));
        gem_->setVisible(!goods.forVideo());
        goods.forVideo() ? showVideoOffer() : showPrice(goods.gemPrice);
    }

private:
    // Anchor, scale and x are all set again, because a recycled cell may come from a gem price,
    // which is anchored left at full size.
    void showVideoOffer() {
        price_->setText("Watch video");
        price_->setAnchor(anchor::kCentre);
        price_->setScale(videoTextScale_);
        price_->setX(kMiddle);
    }

    // Centres number, gap and gem as one group. A number 38 wide gives half = (38 + 52) / 2 = 45,
    // so the number starts at 56.5 and the gem, anchored right, ends at 146.5.
    void showPrice(int gems) {
        constexpr float kGapAndGem = 10 + 42;
        price_->setText(std::to_string(gems));
        price_->setAnchor(anchor::kLeft);
        price_->setScale(1);
        // Measured only after the text and the scale are set, as the width depends on the new
        // number.
        const float half = (price_->width() + kGapAndGem) / 2;
        price_->setX(kMiddle - half);
        gem_->setX(kMiddle + half);
    }

    float videoTextScale_;
    Sprite* picture_;
    Label* amount_;
    Label* price_;
    Sprite* gem_;
};

}  // namespace

TableView* GoodsShelf::createGrid(float height) {
    auto* grid = MultiColumnTableView::create(this, {kColumns * kCellWidth, height});
    grid->setColCount(kColumns);
    grid->setDraggable(look_.draggable);
    grid->setDelegate(this);
    return grid;
}

// A cell's position is relative to the scrolled content, so the scroll offset and the grid's own
// position are both added.
Vec2 GoodsShelf::cornerOf(const TableView* grid, const TableViewCell* cell) {
    return cell->position() + grid->contentOffset() + grid->position();
}

int GoodsShelf::numberOfCellsInTableView(TableView* /*grid*/) {
    return static_cast<int>(goods_.size());
}

Size GoodsShelf::cellSizeForTable(TableView* /*grid*/) {
    return {kCellWidth, look_.cellHeight};
}

TableViewCell* GoodsShelf::tableCellAtIndex(TableView* grid, int index) {
    // The cast holds because this method supplies the grid's cells and makes nothing but ShopCell.
    // An empty queue gives null, and a new cell is made.
    auto* cell = static_cast<ShopCell*>(grid->dequeueCell());
    if (!cell) cell = make<ShopCell>(look_);
    cell->fill(goods_[index]);
    return cell;
}

void GoodsShelf::tableCellHighlight(TableView* /*grid*/, TableViewCell* cell) {
    cell->setScale(kPressedScale);
}

void GoodsShelf::tableCellUnhighlight(TableView* /*grid*/, TableViewCell* cell) {
    cell->setScale(1);
}

void GoodsShelf::tableCellTouched(TableView* grid, TableViewCell* cell) {
    playSoundEffect(Sfx::Click);
    const Goods& goods = goods_[cell->index()];
    // The corner is worked out at the moment of the tap, so it takes in how far the grid is
    // scrolled.
    goods.forVideo() ? onVideoChosen() : onTradeChosen(goods, cornerOf(grid, cell));
}

void showNotEnoughGems() {
    CommonDialog1::create("Not enough Gems", "You not enough gems to buy", "Close")->show();
}
