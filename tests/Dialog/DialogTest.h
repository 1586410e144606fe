/*
 * Shared ground for the dialog tests: a purse that can be compared and printed, and a fixture that
 * sets the player's belongings and reads them back. Tests call start first, act on the dialogs,
 * and then compare purses, often after a restart to prove that the change was saved.
 */
#pragma once

#include <array>
#include <ostream>

#include "FBHelper/JavaCalls.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "Screen/MenuScreen.h"
#include "support/GameTest.h"

/// What the player owns.
struct Purse {
    int gold = 0;
    int gems = 0;
    int mana = 0;
    std::array<int, kBattleItemCount> items{};

    bool operator==(const Purse&) const = default;

    // Lets a failed comparison print amounts in words instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Purse& purse) {
        return out << purse.gold << " gold, " << purse.gems << " gems, " << purse.mana << " mana, items "
                   << testing::PrintToString(purse.items);
    }
};

class DialogTest : public GameTest {
protected:
    static GameManager& state() { return *GameManager::Instance(); }

    void start(const Purse& owned = {.mana = kManaCap}) {
        game.start();
        fill(owned);
    }

    void fill(const Purse& owned) {
        // The game state is changed by adding, so each amount is given as the difference from what
        // is there now.
        state().addGold(owned.gold - state().getGold());
        state().addGem(owned.gems - state().getGem());
        state().addMana(owned.mana - state().getMana());
        for (int i = 0; i < kBattleItemCount; ++i)
            game.store().setInt(keys::item(BattleItem{i}), owned.items[i]);
        // The items were written straight into the store, so the screen has to be told to show the
        // new amounts.
        game.app().updateUI();
    }

    static Purse purse() {
        Purse owned{state().getGold(), state().getGem(), state().getMana()};
        for (int i = 0; i < kBattleItemCount; ++i) owned.items[i] = state().getItem(BattleItem{i});
        return owned;
    }

    // What is returned comes from the save, not from the memory of the run that earned it.
    Purse purseAfterRestart() {
        game.restart();
        return purse();
    }

    std::vector<std::string> popupTexts() const { return game.texts(game.popup()); }

    /// Twice on the same spot, whatever lies there the second time.
    void doubleTap(const engine::Node* node) {
        // The spot is worked out before the first tap, because that tap may remove the node.
        const engine::Vec2 spot = node->worldBounds().centre();
        game.tap(spot);
        game.tap(spot);
    }

    void letVideoEnd() { game.run(1); }
    void waitForNextVideo() { game.moveClock(20); }
};
