#pragma once

#include <array>

#include "Model/PlayerModel.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

/// The lower part of the waiting room: both sides' item slots, and the picker that fills the player's.
/// Nothing is spent here; the slots only say what the battle's item bar will offer.
class ItemTray : public engine::Node {
public:
    using Slots = std::array<ItemSlot, kItemSlotCount>;

    /// It edits `playerSlots`, which must outlive it.
    explicit ItemTray(Slots& playerSlots);

    void showRival(const Slots& slots);

private:
    void addSlots(engine::Node* menu);
    void addPicker(engine::Node* menu);
    void pack(BattleItem item);
    void unpack(ItemSlot& slot);
    void refresh();

    Slots& slots_;
    std::array<engine::Node*, kItemSlotCount> playerFrames_{};
    std::array<engine::Node*, kItemSlotCount> rivalFrames_{};
    std::array<engine::Label*, kBattleItemCount> leftOver_{};
};
