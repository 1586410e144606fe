#pragma once

#include <array>
#include <vector>

#include "ParserData/Records.h"
#include "Screen/HeaderScreen.h"

class AchievementView;

/// Today's missions and the achievements, on two tabs.
class AchievementScreen : public BannerScreen {
public:
    enum class Tab { Missions, Achievements };

    static AchievementScreen* create() { return engine::make<AchievementScreen>(); }

    void onCreateLayer(BaseLayer* layer) override;
    bool onTouchBegan(const engine::Touch& touch) override;

    void selectTab(Tab tab);
    void exitGame() { finish(); }
    /// Claims an achievement's gifts.
    void getGift(AchievementType type);

    /// Flies each of the gifts just paid to the header, and brings that up to date.
    void showPaid(const std::vector<Item4Play>& gifts);
    void aniadd(RewardKind kind, engine::Vec2 start, Pic picture);
    /// Shows a panel in the middle of the screen until the next touch.
    void showUntilTouched(engine::Node* panel);

    static engine::Node* getGiftNode(const Item4Play& gift);
    static Pic getTextureLock(AchievementType type) { return achievementPic(type, false); }
    static Pic getTextureUnlock(AchievementType type) { return achievementPic(type, true); }

private:
    void createTable(engine::Node* panel);
    void createSelectTab(engine::Node* panel);

    // The layer owns these.
    AchievementView* achievements_ = nullptr;
    engine::Node* missions_ = nullptr;
    std::array<engine::MenuItem*, 2> tabs_{};

    Tab tab_ = Tab::Missions;
};
