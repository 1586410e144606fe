/*
 * Builds the panels, counters and button faces used around the hero panel. `RankButton` and
 * `PriceTag` create their parts at the origin and place them with `centreRow` when their text is
 * set, because the width of the row depends on that text. Until then their parts are not laid out,
 * so a caption has to be set before they are shown.
 */
#include "Screen/HeroWidgets.h"

#include "Model/GameManager.h"
#include "engine/core/Log.h"

using namespace engine;

namespace heroui {
namespace {

constexpr float kIconGap = 5;
/// Above the icon that the box's owner adds.
constexpr int kCountZ = 1;

/// Lines up the nodes, all anchored at their left, around `centre`. Null ones are left out.
void centreRow(std::initializer_list<Node*> nodes, Vec2 centre) {
    // Starts one gap short, as each node adds a gap but the last needs none. Widths of 30, 90 and
    // 40 make 170; around 130 the nodes then start at 45, 80 and 175, and the row ends at 215.
    float width = -kIconGap;
    for (const Node* node : nodes) width += node ? node->width() + kIconGap : 0;
    float x = centre.x - width / 2;
    for (Node* node : nodes) {
        if (!node) continue;
        node->setPosition({x, centre.y});
        x += node->width() + kIconGap;
    }
}

}  // namespace

Node* addSheet(Node* parent, float height) {
    NineSlice* sheet = MySprite::createUiScale(Pic::PopupPanel, {0, 0, 720, 190}, {100, 100, 520, 90});
    sheet->setSize({680, height});
    NineSlice* inner = MySprite::createUiScale(Pic::InnerPanel, {0, 0, 106, 75}, {25, 25, 56, 50});
    // Leaves 30 free at either side and 100 at the top, so `height` has to be over 100.
    inner->setSize({620, height - 100});
    sheet->add(ui::anchored(inner, anchor::kBottomLeft), {30, 0});
    return parent->add(ui::anchored(sheet, anchor::kBottomLeft), {20, 0});
}

Label* addCardCounter(Node* parent, Vec2 position) {
    Node* box = parent->add(ui::nineSlice(Pic::CounterBox, {12, 12, 48, 3}, {200, 55}), position);
    return box->add(ui::label("", 30), {95, 28}, kCountZ);
}

void showCards(Label* counter, int hero) {
    GameManager* game = GameManager::Instance();
    counter->setText(format("%d/%d", game->getCard(hero), game->getCardNeedUpRank(hero).count));
}

RankButton::RankButton(Callback onTap)
    : MenuItemLabelEx(ui::picture(Pic::UpgradeButton), ui::clicking(std::move(onTap))),
      caption_(content()->add(ui::label("", 34, {.anchor = anchor::kLeft}), {})),
      arrow_(content()->add(ui::picture(Pic::ArrowUp, anchor::kLeft), {})) {}

void RankButton::show(const std::string& caption, bool atLastRank) {
    caption_->setText(caption);
    arrow_->setVisible(!atLastRank);
    // A hidden arrow would still take up room in the row, so null is passed for it and the caption
    // is centred alone.
    centreRow({atLastRank ? nullptr : arrow_, caption_}, {92, 37});
}

// An icon given as `Pic::None` is not created; its pointer stays null and `centreRow` skips it.
PriceTag::PriceTag(Pic lead, Pic currency)
    : NineSlice(SpriteFrame::whole(MySprite::getTexttureCacle(Pic::UpgradeButton)), {25, 25, 135, 11}),
      label_(add(ui::label("", 34, {.outline = kInkOutline, .anchor = anchor::kLeft}), {})) {
    setSize({260, 90});
    if (currency != Pic::None) currency_ = add(ui::picture(currency, anchor::kLeft), {});
    if (lead != Pic::None) lead_ = add(ui::picture(lead, anchor::kLeft), {});
}

void PriceTag::setText(const std::string& text) {
    label_->setText(text);
    centreRow({lead_, label_, currency_}, {130, 50});
}

}  // namespace heroui
