// The five items, and what a level drops.

#include <algorithm>

#include "Base/Sound.h"
#include "FBHelper/FIRHelper.h"
#include "Model/Counters.h"
#include "Model/GameManager.h"
#include "Model/PlayerModel.h"
#include "Play/BattleLayout.h"
#include "Play/Hud/FogBank.h"
#include "Play/Hud/GoalPanel.h"
#include "Play/Hud/ItemBar.h"
#include "Play/PlayScreen.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

// Applies the items the player uses and gathers what a level drops. A tap goes from onItemSlot to
// userItem, which applies the item first and only then spends it, starts its cooldown and records,
// sends and logs it. The cooling flag sits in the config held by GameManager and is cleared by the
// item bar's cooldown callback. Drops take a separate path: releaseDrops picks those of one
// trigger, and dropItem merges them into collected_, which settle later hands over with the
// result.
constexpr std::array<const char*, kBattleItemCount> kAnalyticsNames = {"magic", "blood", "defense", "blind",
                                                                       "hide"};
constexpr std::size_t kPiecesToHide = 3;

BaseItemPlay& configOf(BattleItem item) {
    return GameManager::Instance()->battleItem(item);
}

}  // namespace

void PlayScreen::onItemSlot(int slot) {
    const ItemSlot content = modelOf(Side::Left).slots[slot];
    // The count test also turns away slots without a valid item, since addControls sets their
    // count to zero.
    if (content.count <= 0 || state_ != BattleState::Playing) return;
    playSoundEffect(Sfx::Click);
    userItem(content.item);
}

void PlayScreen::userItem(BattleItem item) {
    // The order matters: the item must be valid before its config is looked up, and applyItem
    // comes last because it changes the battle. When it refuses, nothing is spent, recorded or
    // sent.
    if (!isValid(item) || configOf(item).cooling || !applyItem(item)) return;
    // The game server keeps the count of health items itself, and the tutorial spends only what it dealt.
    if (!tutorial_ && (item != BattleItem::Health || !isServerMatch()))
        GameManager::Instance()->spendBattleItem(item);
    runReitem(item);
    // Magic stays out of the record, and replayItem has no branch for it.
    if (item != BattleItem::Magic) recordEvent(PlayEvent::Item, static_cast<int>(item));
    // Sent after applyItem, because sendItem reads the shield time that raiseShield has just set.
    if (isServerMatch()) sendItem(item);
    FIRHelper::getInstance()->logEvent(online_ ? "online_use_item" : "map_use_item",
                                       kAnalyticsNames[static_cast<int>(item)]);
}

/// False when the last one is still in effect. Fog and hide act on the other player's board alone.
bool PlayScreen::applyItem(BattleItem item) {
    if (item == BattleItem::Magic) {
        // The exchange arms magic and reads the old flag in one step, so a second use while it is
        // armed is refused and leaves it armed.
        if (std::exchange(magicArmed_, true)) return false;
        effects::prepare(effects::Blast::Magic);
        clearSelection();
    } else if (item == BattleItem::Shield) {
        if (playerGuard_.shieldSeconds > 0) return false;
        raiseShield(Side::Left);
    } else if (item == BattleItem::Health && !isServerMatch()) {
        // In a server match this is passed over and hp stays as it is, but the item still counts
        // as applied, so it cools down and is sent.
        giveBackLastLoss(Side::Left);
    }
    return true;
}

// Starts the item's cooldown and takes one from its slot. Returns the slot's index, or -1 when no
// slot holds the item.
int PlayScreen::runReitem(BattleItem item) {
    configOf(item).cooling = true;
    auto& slots = modelOf(Side::Left).slots;
    const auto found = std::ranges::find(slots, item, &ItemSlot::item);
    if (found == slots.end()) return -1;

    const auto slot = static_cast<int>(found - slots.begin());
    itemBar_->showCount(slot, --found->count);
    // The callback captures the item alone and reaches the config through GameManager, so it does
    // not need this screen.
    itemBar_->runCooldown(slot, configOf(item).reuseTime, [item] { configOf(item).cooling = false; });
    return slot;
}

void PlayScreen::raiseShield(Side side) {
    const float seconds = configOf(BattleItem::Shield).effectTime;
    const int timer = side == Side::Left ? battle::kTimerPlayerShield : battle::kTimerRivalShield;
    guardOf(side).shieldSeconds = seconds;
    // replayItem raises the rival's shield without asking whether one is up. If a 10 second shield
    // were raised again after 6 seconds, the old timer would end the new one after 4.
    timeline_->stopAction(timer);
    timeline_->runAction(act::after(seconds, [this, side] { guardOf(side).shieldSeconds = 0; }), timer);
}

/// A loss is given back once, and never beyond the fighter's full health; but the tutorial deals the player
/// far more than that, and its lesson shows the loss given back.
void PlayScreen::giveBackLastLoss(Side side) {
    PlayerModel& model = modelOf(side);
    const float healed = model.hp + std::exchange(guardOf(side).lastHpLoss, 0.F);
    const bool dealtByTutorial = tutorial_ && side == Side::Left;
    // With 70 hp of 100 and a loss of 50, min cuts 120 to 100. With 130 hp of 100 and a loss of
    // 10, min gives 100 and max keeps 130, so healing never lowers hp.
    model.hp =
        dealtByTutorial ? healed : std::max(model.hp, std::min(healed, static_cast<float>(model.baseHp)));
    setInfo(side);
}

// Hides three different resting pieces chosen at random, or none at all when fewer than three are
// at rest. It works on a copy of the list, so pieces_ keeps its order.
bool PlayScreen::hide3() {
    std::vector<BrelvinPice*> resting = pieces_;
    std::erase_if(resting, [](const BrelvinPice* piece) { return !piece->eqs(PieceState::AtRest); });
    if (resting.size() < kPiecesToHide) return false;
    for (std::size_t hidden = 0; hidden < kPiecesToHide; ++hidden) {
        const auto pick = resting.begin() + ruleRandom().below(static_cast<int>(resting.size()));
        (*pick)->setHide();
        // Taking the pick out of the list rules out choosing it twice: from 10 resting pieces the
        // draws are among 10, 9 and 8.
        resting.erase(pick);
    }
    return true;
}

void PlayScreen::blind() {
    fog_->rollIn(configOf(BattleItem::Fog).effectTime);
}

void PlayScreen::releaseDrops(DropTrigger trigger, Vec2 from) {
    // Online battles have no goal panel, and dropItem uses goalPanel_ without testing it.
    if (online_) return;
    for (const ItemDrop& drop : GameManager::Instance()->getLevelMap(level_)->drops) {
        if (drop.trigger == trigger && drop.count > 0)
            dropItem({.kind = drop.kind, .id = drop.subtype, .amount = drop.count}, from);
    }
}

void PlayScreen::dropItem(Item4Play drop, Vec2 from) {
    // With one common id, gold of different subtypes adds up in a single entry, and so do gems.
    if (drop.kind == RewardKind::Gold || drop.kind == RewardKind::Gem) drop.id = -1;
    Node* icon = goalPanel_->collect(drop, from);
    // Without an icon from the panel the drop is not collected either.
    if (!icon) return;
    addEffect(icon, from, battle::kZDrops);

    const auto same = std::ranges::find_if(
        collected_, [&](const Item4Play& had) { return had.kind == drop.kind && had.id == drop.id; });
    if (same == collected_.end()) {
        collected_.push_back(drop);
    } else {
        // Added in 64 bits, so the sum cannot overflow before saturate limits it.
        same->amount = saturate(std::int64_t{same->amount} + drop.amount);
    }
}
