/*
 * Shows both fighters' figures over a panel picture, keeping only pointers to its own child nodes.
 * The constructor builds each half through one method, fed from a table of positions and pictures
 * per side. The show methods then pick a half by side and push values into its bars and labels,
 * which stay blank until the first showStats. Nothing here watches the model, so a changed value
 * appears only when the caller passes it in again.
 */
#include "Play/Hud/TopPanel.h"

#include "Base/AppManager.h"
#include "Base/Ui.h"
#include "Model/Counters.h"
#include "Play/FightRules.h"

using namespace engine;
using Fill = ProgressTimer::Fill;

namespace {

// What differs between the halves; anything equal on both sides, such as the heights, is a
// constant elsewhere.
struct HalfLayout {
    float emblemX;
    Pic hpFill;
    Fill hpGrowth;
    Vec2 hpAnchor;
    float hpBarX;
    float hpLabelX;
    Color hpColor;
    float attackX;
    float defenseX;
};

// This bar is pinned by its left end at 113 and the rival's by its right end at 611, so each
// drains towards its own emblem, at 55 and 665.
constexpr HalfLayout kPlayerHalf{.emblemX = 55,
                                 .hpFill = Pic::HpFillPlayer,
                                 .hpGrowth = Fill::Rightward,
                                 .hpAnchor = anchor::kLeft,
                                 .hpBarX = 113,
                                 .hpLabelX = 206,
                                 .hpColor = {255, 255, 250, 250},
                                 .attackX = TopPanel::kPlayerAttackX,
                                 .defenseX = TopPanel::kPlayerDefenseX};
constexpr HalfLayout kRivalHalf{.emblemX = 665,
                                .hpFill = Pic::HpFillRival,
                                .hpGrowth = Fill::Leftward,
                                .hpAnchor = anchor::kRight,
                                .hpBarX = 611,
                                .hpLabelX = 520,
                                .hpColor = {250, 250, 250, 250},
                                .attackX = 480,
                                .defenseX = 581};

enum Z { kZHpBar = 1, kZPower = 3, kZLabels = 10 };

constexpr float kEmblemY = 61;
constexpr float kHpBarY = 87;
constexpr float kHpLabelY = 89;
constexpr float kTextSize = 26;
constexpr Color kHpOutline{20, 30, 40, 200};

ProgressTimer* timer(Pic picture, Fill fill) {
    return make<ProgressTimer>(SpriteFrame::whole(MySprite::getTexttureCacle(picture)), fill);
}

/// A sliver of HP or defense still shows as 1.
std::string roundedUp(float value) {
    // 0.2 becomes 1.19 and shows as 1, while a whole 12 becomes 12.99 and stays 12.
    return std::to_string(truncateToInt(value + 0.99F));
}

}  // namespace

TopPanel::TopPanel() : Sprite(MySprite::getTexttureCacle(Pic::BattleTopPanel)) {
    const Vec2 stretch = AppManager::getInstance()->viewScale();
    setAnchor(anchor::kTopLeft);
    // Evens out a view stretched unequally: with scales 1 and 1.25 the factor is 0.8, and 0.8 *
    // 1.25 brings the height back to the scale of the width.
    setScaleY(stretch.x / stretch.y);
    player_ = addHalf(Side::Left);
    rival_ = addHalf(Side::Right);
}

TopPanel::Half TopPanel::addHalf(Side side) {
    const HalfLayout& layout = side == Side::Left ? kPlayerHalf : kRivalHalf;
    const auto stat = [this](float x) {
        return add(ui::label("", kTextSize, {.font = ui::kFontRegular}), {x, kStatsY}, kZLabels);
    };
    add(ui::picture(Pic::FighterEmblem), {layout.emblemX, kEmblemY});
    return {
        .power = add(timer(Pic::PowerFill, Fill::Upward), {layout.emblemX, kEmblemY}, kZPower),
        .hpBar = add(ui::anchored(timer(layout.hpFill, layout.hpGrowth), layout.hpAnchor),
                     {layout.hpBarX, kHpBarY}, kZHpBar),
        .hp = add(ui::label("", kTextSize, {.color = layout.hpColor, .outline = kHpOutline}),
                  {layout.hpLabelX, kHpLabelY}, kZLabels),
        .attack = stat(layout.attackX),
        .defense = stat(layout.defenseX),
    };
}

void TopPanel::showStats(Side side, const PlayerModel& model) {
    const Half& half = side == Side::Left ? player_ : rival_;
    // 50 HP of 200 gives 25. The cast keeps the division in floating point, and baseHp must not be
    // 0.
    half.hpBar->setPercentage(model.hp * 100 / static_cast<float>(model.baseHp));
    half.hp->setText(roundedUp(model.hp));
    half.defense->setText(roundedUp(model.defense));
    // Attack is cut down, not rounded up: 12.9 shows as 12, where the same defense shows as 13.
    half.attack->setText(std::to_string(truncateToInt(model.attack)));
}

void TopPanel::showPower(Side side, float share) {
    (side == Side::Left ? player_ : rival_).power->setPercentage(share * 100);
}
