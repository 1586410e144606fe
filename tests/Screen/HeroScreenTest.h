/*
 * Gives the hero tests a prepared player and short steps for opening the screen, turning the
 * carousel and filling the purse. SetUp only writes to the store, so a test can add its own saves
 * before open starts the game on them. Once the screen is up, setPurse refreshes it after saving.
 */
#pragma once

#include "FBHelper/JavaCalls.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "Screen/HeroScreen.h"
#include "support/GameTest.h"
#include "support/Journeys.h"

/// A player past the tutorials and far along the map, with nothing in the purse.
class HeroScreenTest : public GameTest {
protected:
    void SetUp() override { save(keys::kUnlockedLevel, kLevelCount - 1); }

    void save(const std::string& key, int value) { game.store().setInt(key, value); }
    static GameManager& model() { return *GameManager::Instance(); }
    int shownHero() const { return game.screen<HeroScreen>()->shownHero(); }

    void open() {
        game.start();
        enter();
    }
    // Needs the menu on screen, so it also serves after a restart or a way back.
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

    void pull(float distance) { journey::pullCarousel(game, distance); }
    void turnTo(int hero) { journey::turnCarouselTo(game, hero); }

    // Wants exactly one such call, so a double report fails as well.
    bool reported(const std::string& event, int value) {
        const desktop::SteppedJava::Arguments wanted{event, value};
        return std::ranges::count(game.java().callsTo(calls::analytics::kLogNumber), wanted) == 1;
    }
};
