#pragma once

#include <array>
#include <functional>

#include "ParserData/Records.h"
#include "ParserData/ResIds.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Label;
class Menu;
class ProgressTimer;
}  // namespace engine

/// The three item slots at the left of the battle, with their counts and cooldowns.
class ItemBar : public engine::NineSlice {
public:
    ItemBar();

    static engine::Vec2 slotCentre(int slot);
    /// A slot's picture with `icon` in it, its longer side `iconSize` long.
    static engine::Sprite* slotFace(Pic icon, float iconSize = 56);

    /// The buttons go into `menu`, and their shades over it.
    void addSlots(engine::Menu& menu, const std::array<ItemSlot, kItemSlotCount>& slots,
                  const std::function<void(int)>& onTap);
    void showCount(int slot, int count);
    /// Without any time to wait, `onReady` is called at once.
    void runCooldown(int slot, float seconds, const std::function<void()>& onReady);

private:
    std::array<engine::Label*, kItemSlotCount> counts_{};
    std::array<engine::ProgressTimer*, kItemSlotCount> cooldowns_{};
};
