#pragma once

#include "FBHelper/JavaCalls.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "Screen/HeroScreen.h"
#include "support/GameTest.h"

/// A player past the tutorials and far along the map, with nothing in the purse.
class HeroScreenTest : public GameTest {
protected:
    static constexpr engine::Vec2 kGoldButton{215, 60};
    static constexpr engine::Vec2 kGemButton{505, 60};
    static constexpr engine::Vec2 kLoneButton{360, 60};
    static constexpr engine::Vec2 kRankButton{467, 462};

    void SetUp() override { save(keys::kUnlockedLevel, kLevelCount - 1); }

    void save(const std::string& key, int value) { game.store().setInt(key, value); }
    static GameManager& model() { return *GameManager::Instance(); }
    int shownHero() const { return game.screen<HeroScreen>()->shownHero(); }

    void open() {
        game.start();
        enter();
    }
    void enter() {
        game.tapPicture(Pic::MenuHeroes);
        game.settle();
        ASSERT_TRUE(game.isOn<HeroScreen>()) << game.describe();
    }
    void setPurse(int gold, int gems) {
        save(keys::kGold, gold);
        save(keys::kGems, gems);
        game.app().updateUI();
    }

    /// Drags the carousel leftward, holds it still and lets go.
    void pull(float distance) {
        const engine::Vec2 from{distance > 0 ? 700 : 20, 800};
        const engine::Vec2 to = from - engine::Vec2{distance, 0};
        game.press(from);
        game.moveTo(to);
        game.run(0.3F);
        game.release(to);
        game.run(0.7F);
    }
    void turnTo(int hero) {
        for (int pages = hero - shownHero(); pages > 0; --pages) pull(400);
        ASSERT_EQ(shownHero(), hero);
    }

    bool reported(const std::string& event, int value) {
        const desktop::SteppedJava::Arguments wanted{event, value};
        return std::ranges::count(game.java().callsTo(calls::analytics::kLogNumber), wanted) == 1;
    }
};
