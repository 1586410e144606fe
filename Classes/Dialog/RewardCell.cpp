/*
 * Draws the small squares that show a reward's icon and amount, and finds the picture for a
 * reward's kind and id. The create functions choose the icon and where the amount goes, and the
 * RewardCell constructor puts both on the square. Popups can also use the count badge by itself on
 * a face of their own.
 */
#include "Dialog/RewardCell.h"

#include "Base/Ui.h"
#include "Model/LevelRules.h"

using namespace engine;

namespace {

constexpr int kIconZ = 1;
constexpr int kAmountZ = 3;
constexpr float kAmountSize = 20;

Label* addAmount(Node* cell, int amount, RewardCell::AmountPlace place) {
    if (place == RewardCell::AmountPlace::Badge) return addCountBadge(cell, amount);

    // The digits lie across the icon, so they need an outline.
    Label* label = ui::outlined(std::to_string(amount), kAmountSize);
    const bool inCorner = place == RewardCell::AmountPlace::Corner;
    label->setAnchor(inCorner ? anchor::kBottomRight : anchor::kBottom);
    const Vec2 position = inCorner ? Vec2{cell->width() * 0.9F, 5} : Vec2{cell->width() / 2, 3};
    return cell->add(label, position, kAmountZ);
}

}  // namespace

Pic rewardPic(RewardKind kind, int id) {
    switch (kind) {
        case RewardKind::Gold:
            return Pic::Gold;
        case RewardKind::Gem:
            return Pic::Gem;
        case RewardKind::Item:
            // The id counts only for items and cards, and is checked before the lookup so that an
            // unknown one gives no picture.
            return isValid(BattleItem{id}) ? itemPic(BattleItem{id}) : Pic::None;
        case RewardKind::Card:
            return isHeroIndex(id) ? smallCardPic(id) : Pic::None;
        case RewardKind::Experience:
            return Pic::Experience;
    }
    // Kinds without a case, such as Time and Pieces, end up here.
    return Pic::None;
}

bool isShowable(const Item4Play& reward) {
    return isCreditable(reward);
}

Label* addCountBadge(Node* face, int count) {
    Sprite* badge = ui::picture(Pic::CountBadge, anchor::kBottomRight);
    face->add(badge, {face->width(), 0}, kAmountZ);
    return ui::addCentred(badge, ui::outlined(std::to_string(count), kAmountSize));
}

RewardCell::RewardCell(Pic icon, int amount, AmountPlace place)
    : Sprite(MySprite::getTexttureCacle(Pic::RewardCell)), amount_(addAmount(this, amount, place)) {
    setAnchor(anchor::kLeft);
    // The icon is added after the amount, which the initialiser list has already placed, so its
    // lower z is what keeps it behind the digits.
    ui::addCentred(this, ui::picture(icon), {}, kIconZ);
}

ItemReward* ItemReward::create(RewardKind kind, int amount, int id) {
    return make<ItemReward>(kind, amount, id);
}

// The comparison relies on the order of RewardKind: kinds declared before Item get a plain amount
// at the bottom, Item and those after it a badge.
ItemReward::ItemReward(RewardKind kind, int amount, int id)
    : RewardCell(rewardPic(kind, id), amount,
                 kind < RewardKind::Item ? AmountPlace::Bottom : AmountPlace::Badge) {}

ItemResult* ItemResult::create(RewardKind kind, int amount, int id) {
    return make<ItemResult>(kind, amount, id);
}

ItemDaily* ItemDaily::create(Type type, int amount, int hero) {
    // The hero is used for cards alone, and a type that is neither Card nor Gem shows gold.
    const Pic icon = type == Type::Card ? smallCardPic(hero) : type == Type::Gem ? Pic::Gem : Pic::Gold;
    return make<ItemDaily>(icon, amount, AmountPlace::Corner);
}

ItemOnline* ItemOnline::create(Type type, int amount) {
    const Pic icon = type == Type::Mana ? Pic::GiftMana : type == Type::Gem ? Pic::Gem : Pic::Gold;
    return make<ItemOnline>(icon, amount, AmountPlace::Corner);
}
