/*
 * Lays out the item buttons with their counts and cooldown shades. addSlots must run before
 * showCount or runCooldown, as it fills the arrays they use.
 */
#include "Play/Hud/ItemBar.h"

#include "Base/Ui.h"
#include "Play/BattleLayout.h"
#include "engine/actions/Actions.h"

using namespace engine;

ItemBar::ItemBar()
    : NineSlice(MySprite::createSpriteFrame(Pic::ItemBar, {100, 0, 178, 84}), {0, 0, 100, 84}) {
    setAnchor(anchor::kLeft);
    Node::setSize({278, 84});
}

// Slots are 95 apart, so slot 2 is centred at x 230.
Vec2 ItemBar::slotCentre(int slot) {
    return {slot * 95 + 40, battle::kBarY};
}

Sprite* ItemBar::slotFace(Pic icon, float iconSize) {
    Sprite* face = ui::picture(Pic::ItemSlot);
    ui::addCentred(face, ui::fitted(icon, iconSize));
    return face;
}

void ItemBar::addSlots(Menu& menu, const std::array<ItemSlot, kItemSlotCount>& slots,
                       const std::function<void(int)>& onTap) {
    for (int slot = 0; slot < kItemSlotCount; ++slot) {
        // An empty slot still gets a button and a count, only without an icon.
        const auto [item, count] = slots[slot];
        Sprite* face = slotFace(isValid(item) ? shopItemPic(item) : Pic::None);
        counts_[slot] =
            face->add(ui::label("", 30, {.outline = Color{20, 30, 40, 240}, .anchor = anchor::kBottom}),
                      {36.5, 5}, 0, static_cast<int>(item));
        showCount(slot, count);
        // The handler is copied into each button, so it outlives the reference passed in.
        menu.add(Util::reScaleSprite(MenuItemLabelEx::create(face, [onTap, slot] { onTap(slot); })),
                 slotCentre(slot));

        auto* shade = make<ProgressTimer>(SpriteFrame::whole(MySprite::getTexttureCacle(Pic::ItemSlotShade)),
                                          ProgressTimer::Fill::Anticlockwise);
        // The shade goes to the menu's parent, so the menu must already have been added to one.
        cooldowns_[slot] =
            menu.parent()->add(Util::reScaleSprite(shade), slotCentre(slot), battle::kZCooldowns);
    }
}

void ItemBar::showCount(int slot, int count) {
    counts_[slot]->setText(std::to_string(count));
}

void ItemBar::runCooldown(int slot, float seconds, const std::function<void()>& onReady) {
    if (seconds <= 0) return onReady();
    // The shade starts full and shrinks to nothing over the wait; onReady follows in the same
    // sequence.
    cooldowns_[slot]->setPercentage(100);
    cooldowns_[slot]->runAction(act::sequence({act::progressTo(seconds, 0), act::call(onReady)}));
}
