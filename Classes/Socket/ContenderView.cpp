/*
 * Draws one contender, laid out by side: avatar and plate, gold, hero, stars and stats. The
 * constructor sets up the plate and the holder nodes, which stay; show empties the holders and
 * fills them afresh from the player's data. showGold can also run alone, so it clears the purse
 * itself.
 */
#include "Socket/ContenderView.h"

#include "Base/Ui.h"
#include "FBHelper/ImageLoader.h"
#include "Model/Counters.h"
#include "Model/GameManager.h"
#include "Play/Fighters/BaseHero.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr float kAvatarRadius = 43;
constexpr float kFighterScale = 0.7F;
constexpr float kWidestName = 170;
constexpr int kMostStars = 5;
constexpr int kStarSpacing = 52;
constexpr float kIconGap = 3;

Vec2 avatarPlace(Side side) {
    return {side == Side::Left ? 250 : 470, 1065};
}

Label* number(float value, Vec2 anchor) {
    return ui::outlined(std::to_string(truncateToInt(value)), 26, {.anchor = anchor});
}

}  // namespace

ContenderView::ContenderView(Side side) : side_(side) {
    avatar_ = add(make<Node>(), avatarPlace(side));
    Sprite* plate = add(ui::picture(Pic::NamePlate, {isLeft() ? 0.847F : 0.153F, 0.5F}), avatarPlace(side));
    plate->setFlippedX(isLeft());
    details_ = add(make<Node>(), {});
    purse_ = add(make<Node>(), {centreX(), 1050});
    statBox_ = add(ui::nineSlice(Pic::CounterBox, {12, 12, 48, 3}, {310, 50}, anchor::kBottomLeft),
                   {isLeft() ? 32 : 378, 442});
    // The seat starts with the default avatar, whereas clear leaves that holder empty too.
    showAvatar(nullptr);
}

void ContenderView::clear() {
    for (Node* holder : {avatar_, details_, purse_, statBox_}) holder->removeAllChildren();
}

void ContenderView::show(const PlayerModel& model, int gold, const FighterStats& stats) {
    clear();
    showAvatar(&model);
    Label* name =
        details_->add(ui::outlined(model.displayName, 30, {.anchor = besideAvatar()}), {centreX(), 1083});
    // This can only shrink: a name 200 wide gets a scale of 0.85, and one of 170 or less keeps its
    // size.
    if (name->width() > kWidestName) name->setScale(kWidestName / name->width());
    showGold(gold);
    addHero(model);
    addStats(stats);
}

void ContenderView::showAvatar(const PlayerModel* model) {
    Node* avatar = avatar_->add(Util::createCircleImage(ui::picture(Pic::DefaultAvatar), kAvatarRadius), {});
    if (isLeft()) Util::reScaleSprite(avatar);
    // The default picture is already in place, so it remains for other kinds of login.
    if (model && model->loginType == LoginType::SocialNetwork) {
        ImageLoader::loadCircleImage(Util::getUrlFBIcon(model->userName), avatar, kAvatarRadius);
    }
}

void ContenderView::showGold(int gold) {
    purse_->removeAllChildren();
    Node* amount = purse_->add(ui::outlined(std::to_string(gold), 26, {.anchor = besideAvatar()}), {});
    Node* coin = purse_->add(ui::scaled(ui::picture(Pic::Gold, besideAvatar()), 0.7F), {});
    if (isLeft()) {
        // The amount is anchored at its right end here, so it ends 5 short of the coin. On the
        // other side it starts at 0, and an amount 60 wide puts the coin at 63.
        amount->setX(coin->bounds().x - 5);
    } else {
        coin->setX(amount->width() + kIconGap);
    }
}

void ContenderView::addHero(const PlayerModel& model) {
    details_->add(BaseHero::createHero(side_, false, nearestHero(model.hero), kFighterScale),
                  {centreX(), 633});
    details_->add(ui::outlined(GameManager::Instance()->getHero(model.hero)->name, 34), {centreX(), 917});
    details_->add(ui::outlined(format("Lv: %d", model.heroLevel + 1), 30), {centreX(), 887});
    // Ranks count from 0, so rank 0 shows one star and the cap of 4 gives five.
    const int rank = std::min(model.heroRank, kMostStars - 1);
    for (int star = 0; star <= rank; ++star) {
        // Centres the row: for rank 2 the offsets are -52, 0 and 52, for rank 1 they are -26 and
        // 26.
        details_->add(ui::picture(Pic::SmallStar),
                      Vec2(centreX(), 513) + Vec2(kStarSpacing * (2 * star - rank) / 2, 0));
    }
}

void ContenderView::addStats(const FighterStats& stats) {
    constexpr float kY = 25;
    statBox_->add(ui::picture(Pic::HpIcon), {32, kY});
    statBox_->add(number(stats.hp, anchor::kLeft), {58, kY});

    Node* sword = ui::picture(Pic::AttackIcon, anchor::kLeft);
    Node* attack = number(stats.attack, anchor::kRight);
    // Sword and number are centred on 155 as a pair. With widths of 30 and 47 the half is 40, so
    // the pair runs from 115 to 195.
    const float halfWidth = (sword->width() + kIconGap + attack->width()) / 2;
    statBox_->add(sword, {155 - halfWidth, kY});
    statBox_->add(attack, {155 + halfWidth, kY});

    Node* defense = statBox_->add(number(stats.defense, anchor::kRight), {305, kY});
    statBox_->add(ui::picture(Pic::DefenseIcon, anchor::kRight), {defense->bounds().x - kIconGap, kY});
}
