/*
 * Lets the player fill item slots and shows the rival's slots beside them. A tap in the picker
 * calls pack, a tap on a slot calls unpack; both work on slots_ and then refresh, which redraws
 * the player's frames and the counts left over. The stock in GameManager is read but not reduced
 * here.
 */
#include "Socket/ItemTray.h"

#include <algorithm>

#include "Base/Ui.h"
#include "Model/GameManager.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace {

constexpr int kMostInASlot = 3;
constexpr float kPlayerIconSize = 80;
constexpr float kRivalIconSize = 70;

int owned(BattleItem item) {
    return GameManager::Instance()->getItem(item);
}

Node* makeIcon(BattleItem item, float longerSide) {
    return ui::fitted(shopItemPic(item), longerSide);
}

/// Heavily outlined, because it lies over the item's picture.
Label* makeCount(int count, float size) {
    Label* label = ui::label(std::to_string(count), size, {.anchor = anchor::kBottomRight});
    label->setOutline(ui::kOutline, 2.5F);
    return label;
}

void fillFrame(Node* frame, ItemSlot slot, float iconSize) {
    frame->removeAllChildren();
    // A slot without a valid item gets no picture, but its count is still drawn.
    if (isValid(slot.item)) frame->add(makeIcon(slot.item, iconSize), {38, 38});
    frame->add(makeCount(slot.count, 22), {70, 6});
}

}  // namespace

ItemTray::ItemTray(Slots& playerSlots) : slots_(playerSlots) {
    Node* menu = ui::addMenu(this, 1);
    addSlots(menu);
    addPicker(menu);
    // refresh and showRival write to the frames and labels that addSlots and addPicker make, so
    // they come last.
    refresh();
    showRival({});
}

void ItemTray::addSlots(Node* menu) {
    Node* tray =
        add(ui::nineSlice(Pic::LightBox1, {25, 25, 10, 10}, {656, 110}, anchor::kBottomLeft), {32, 322});
    tray->add(make<ColorLayer>(Color{167, 124, 82}, Size(1.5F, 108)), {328, 1});
    for (int slot = 0; slot < kItemSlotCount; ++slot) {
        playerFrames_[slot] = ui::picture(Pic::VersusItemSlot);
        // The button keeps the slot's index, so a tap acts on what the slot holds at that moment.
        menu->add(ui::button(playerFrames_[slot], [this, slot] { unpack(slots_[slot]); }),
                  {87 + 90 * slot, 377});
        rivalFrames_[slot] = add(ui::picture(Pic::VersusItemSlot), {453 + 90 * slot, 377});
    }
}

void ItemTray::addPicker(Node* menu) {
    Node* panel = add(ui::picture(Pic::ItemPicker, anchor::kBottomLeft), {0, -100});
    panel->add(ui::label("SELECT ITEM", 30, {.color = {250, 200, 30, 250}}), {360, 273});
    for (int kind = 0; kind < kBattleItemCount; ++kind) {
        const auto item = static_cast<BattleItem>(kind);
        Node* face = ui::nineSlice(Pic::VersusItemSlot, {25, 25, 26, 26}, {100, 100});
        ui::addCentred(face, makeIcon(item, kPlayerIconSize));
        leftOver_[kind] = face->add(makeCount(0, 26), {94, 6});
        menu->add(ui::button(face, [this, item] { pack(item); }), {120 + 120 * kind, 67});
    }
}

void ItemTray::pack(BattleItem item) {
    auto slot = std::ranges::find(slots_, item, &ItemSlot::item);
    // An item already packed grows in its own slot and does not take a second; otherwise the first
    // empty slot is used.
    if (slot == slots_.end()) slot = std::ranges::find(slots_, BattleItem::None, &ItemSlot::item);
    // With 5 owned the fourth tap does nothing, with 2 owned the third, and with 0 the first. The
    // same goes for a new item when no slot is free.
    if (slot == slots_.end() || slot->count >= std::min(owned(item), kMostInASlot)) return;
    *slot = {item, slot->count + 1};
    refresh();
}

void ItemTray::unpack(ItemSlot& slot) {
    // A tap on an empty slot brings the count from 0 to -1, which the reset also clears.
    if (--slot.count <= 0) slot = {};
    refresh();
}

void ItemTray::refresh() {
    for (int slot = 0; slot < kItemSlotCount; ++slot)
        fillFrame(playerFrames_[slot], slots_[slot], kPlayerIconSize);
    for (int kind = 0; kind < kBattleItemCount; ++kind) {
        const auto item = static_cast<BattleItem>(kind);
        const auto slot = std::ranges::find(slots_, item, &ItemSlot::item);
        // With 5 owned and 2 packed it shows 3.
        leftOver_[kind]->setText(std::to_string(owned(item) - (slot == slots_.end() ? 0 : slot->count)));
    }
}

void ItemTray::showRival(const Slots& slots) {
    for (int slot = 0; slot < kItemSlotCount; ++slot)
        fillFrame(rivalFrames_[slot], slots[slot], kRivalIconSize);
}
