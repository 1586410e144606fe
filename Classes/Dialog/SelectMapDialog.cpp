/*
 * Lays out a level's briefing from top to bottom: rewards, star targets, time and battle items,
 * all within one frame. Each create method for a section hangs it at the given top, fills it and
 * returns its height, from which init works out the next top. The count labels of the items are
 * kept, so that updateBtn can rewrite one while the dialog is open. Play only runs the opener's
 * callback and closes the popup.
 */
#include "Dialog/SelectMapDialog.h"

#include "Dialog/RewardCell.h"
#include "Dialog/Sections.h"
#include "Dialog/SupportDialog.h"
#include "Model/GameManager.h"
#include "Model/LevelRules.h"
#include "ParserData/Res.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

constexpr Vec2 kFrameTop{360, 700};
constexpr float kTitleSize = 30;
/// Where a section's contents start, right of its title.
constexpr float kContentLeft = 200;
constexpr int kRewardsPerRow = 5;

Size targetIconSize(RewardKind kind) {
    switch (kind) {
        case RewardKind::Gold:
            return {60, 65};
        case RewardKind::Gem:
            return {65, 65};
        case RewardKind::Pieces:
            return {55, 60};
        case RewardKind::Time:
            return {78, 75};
        default:
            // An empty size tells addTargetIcon to leave the picture at its own size.
            return {};
    }
}

}  // namespace

SelectMapDialog* SelectMapDialog::create(int level, Callback onPlay, Callback onVideo) {
    auto* dialog = make<SelectMapDialog>(level, std::move(onPlay), std::move(onVideo));
    dialog->init();
    return dialog;
}

// The map is borrowed from GameManager and must outlive the dialog. init reads it at once, so the
// level must be one that has a map.
SelectMapDialog::SelectMapDialog(int level, Callback onPlay, Callback onVideo)
    : onPlay_(std::move(onPlay)),
      onVideo_(std::move(onVideo)),
      level_(level),
      map_(GameManager::Instance()->getLevelMap(level)) {}

void SelectMapDialog::init() {
    const ui::Panel panel =
        ui::addPanel(this, {720, 800}, format("Level %d", level_ + 1), [this] { back(); });
    panel_ = panel.frame;
    panel.menu->add(sections::battleButton(ui::label("Play", 40), 0, 35, [this] { play(); }), {360, 50});

    // The frame's final height is known only after all sections have been stacked, so the last
    // line of this method sets it.
    Node* frame = sections::addFrame(panel_, kFrameTop);
    Vec2 top = kFrameTop;
    // Each step goes down by a section and a gap. With one row everywhere the top runs 700, 580,
    // 460, 340 and ends at 230, giving a frame of 470. Four targets need a second row, 80 higher,
    // and the frame becomes 550.
    top.y -= createListReward(top) + sections::kGap;
    const bool manyTargets = std::ssize(map_->starTargets) > sections::kTargetsPerRow;
    top.y -=
        createMission(map_->starTargets, Res::getString(Txt::Targets), top, manyTargets) + sections::kGap;
    // The time is wrapped as a list of one target, so that createMission can draw it like the
    // others.
    top.y -=
        createMission({timeEntry(map_->starTime)}, Res::getString(Txt::Time), top, false) + sections::kGap;
    top.y -= createSupport(top);
    sections::setFrameHeight(frame, kFrameTop.y - top.y);
}

void SelectMapDialog::play() {
    dismissAfter(onPlay_);
}

void SelectMapDialog::handleItem(BattleItem item) {
    SupportDialog::create(item, this)->show();
}

void SelectMapDialog::updateBtn(BattleItem item) {
    // A negative item becomes a huge index in the cast, so the one comparison turns away numbers
    // on either side of the range.
    const auto index = static_cast<std::size_t>(item);
    if (index >= itemCounts_.size()) return;
    itemCounts_[index]->setText(std::to_string(GameManager::Instance()->getItem(item)));
}

float SelectMapDialog::createListReward(Vec2 top) {
    const std::vector<Item4Play>& rewards = rewardsOfNextWin(level_);
    Node* section = sections::add(panel_, top, sections::height(std::ssize(rewards) > kRewardsPerRow));
    sections::addTitle(section, Res::getString(Txt::Rewards) + ":", kTitleSize);
    int shown = 0;
    for (const Item4Play& reward : rewards) {
        // A skipped entry leaves no hole in the row, because shown moves on only when a cell is
        // added.
        if (!isShowable(reward)) continue;
        section->add(ItemReward::create(reward.kind, reward.amount, reward.id),
                     sections::rewardPlace(section, kContentLeft, kRewardsPerRow, shown++));
    }
    sections::addDivider(section);
    return section->height();
}

float SelectMapDialog::createMission(const std::vector<Item4Play>& targets, const std::string& title,
                                     Vec2 top, bool twoRows) {
    Node* section = sections::add(panel_, top, sections::height(twoRows));
    sections::addTitle(section, title + ":", kTitleSize);
    int index = 0;
    for (const Item4Play& target : targets) {
        section->add(ui::anchored(getMissionNode(target.amount, target.kind, target.id), anchor::kTopLeft),
                     sections::targetPlace(section, kContentLeft, 165, index++));
    }
    sections::addDivider(section);
    return section->height();
}

Node* SelectMapDialog::getMissionNode(int amount, RewardKind kind, int id) {
    auto* node = make<Node>();
    node->setSize({185, 90});
    sections::addTargetIcon(node, kind, id, targetIconSize(kind));
    std::string count = std::to_string(amount);
    if (kind == RewardKind::Time) count += " " + Res::getString(Txt::Seconds);
    // The count's box runs from 90 to 180 across the node. Its z keeps it readable where a wide
    // icon reaches under it.
    node->add(ui::label(count, 28, {.color = sections::kBlue, .anchor = anchor::kRight, .box = {90, 0}}),
              {180, 45}, sections::kCountZ);
    return node;
}

float SelectMapDialog::createSupport(Vec2 top) {
    Node* section = sections::add(panel_, top, sections::kOneRow);
    section->add(ui::label(Txt::Items, kTitleSize, {.color = sections::kBlue, .anchor = anchor::kLeft}),
                 {10, 55});
    Menu* menu = ui::addMenu(section);
    // The labels are appended in this order and looked up by the item's number in updateBtn, so
    // the list must follow the numbering of BattleItem from 0 without gaps.
    for (BattleItem item : {BattleItem::Magic, BattleItem::Health, BattleItem::Shield}) {
        createItemSupport(menu, item);
    }
    sections::addDivider(section);
    return section->height();
}

void SelectMapDialog::createItemSupport(Menu* menu, BattleItem item) {
    Sprite* face = ui::picture(Pic::ItemFace);
    ui::addCentred(face, ui::picture(itemPic(item)));
    face->add(ui::picture(Pic::PlusMark), {face->width() * 0.8F, face->height() * 0.8F});
    itemCounts_.push_back(addCountBadge(face, GameManager::Instance()->getItem(item)));

    MenuItem* button = ui::anchored(ui::button(face, [this, item] { handleItem(item); }), anchor::kLeft);
    // White leaves the face's colours unchanged, so a disabled button is not dimmed.
    button->setDisabledColor(colors::kWhite);
    // The item's number also sets its column: number 2 stands at 200 + 2 * 100 = 400.
    menu->add(button, {kContentLeft + 100 * static_cast<int>(item), 55});
}

float SelectMapDialog::createDes(Vec2 top) {
    constexpr Size kView{400, 130};
    Node* section = sections::add(panel_, top, kView.height);
    sections::addTitle(section, Txt::Description, kTitleSize);

    Label* story =
        ui::label(map_->getDes(), 25,
                  {.color = sections::kBlue, .anchor = anchor::kBottomLeft, .box = {kView.width, 0}});
    auto* view = section->add(make<ScrollView>(kView), {kContentLeft, 0});
    view->setDirection(ScrollView::Direction::Vertical);
    view->addChild(story);
    // The label is as wide as the view, so the story overflows only in height. The content takes
    // its size from the finished label, and the offset below is worked out from that, so this
    // order matters.
    view->setContentSize(story->size());
    // The story is anchored at its bottom, so the lowest offset is the one that brings its first
    // lines into view.
    view->setContentOffset(view->minContainerOffset());
    return section->height();
}
