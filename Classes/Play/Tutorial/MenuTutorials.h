#pragma once

#include "Play/Tutorial/TutorialLayer.h"

// The overlays outside the battle, in the order a new player meets them.

/// Tells the story on the menu, then leads to the level map.
class WelcomeTutorial : public TutorialLayer {
    void setUp() override;
    void tell(std::size_t page);
};

/// Leads from the level map into the tutorial battle.
class MapTutorial : public TutorialLayer {
    void setUp() override;
    void startBattle();
};

/// Points at the button that closes the tutorial battle's result.
class ResultTutorial : public TutorialLayer {
public:
    void setReDia(BaseDialog* popup) { popup_ = popup; }

private:
    void setUp() override;
    void leaveBattle();

    engine::Weak<BaseDialog> popup_;
};

/// Leads from the menu to the hero screen.
class HeroesTutorial : public TutorialLayer {
    void setUp() override;
};

/// Has the player buy a first level for the current hero.
class LevelUpTutorial : public TutorialLayer {
public:
    void setCallBack(std::function<void()> levelUp) { levelUp_ = std::move(levelUp); }

private:
    void setUp() override;
    void onTap();

    std::function<void()> levelUp_;
};
