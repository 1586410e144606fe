#pragma once

#include <array>
#include <vector>

#include "Base/BaseScreen.h"
#include "ParserData/Records.h"
#include "Screen/CurrencyHeader.h"

class AchievementView;

/// Today's missions and the achievements, on two tabs.
class AchievementScreen : public BaseScreen {
public:
    enum Tab { kMissionsTab, kAchievementsTab, kTabCount };

    static AchievementScreen* create() { return engine::make<AchievementScreen>(); }

    void onCreateLayer(BaseLayer* layer) override;
    void onLayerCreated() override;
    void onDesTroyLayer() override;
    void updateUI(Currency kind, engine::Vec2 start) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    /// Back quits the game from here.
    void onKeyReleased(engine::Key key) override;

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

    engine::Ref<CurrencyHeader> header_;
    AchievementView* achievements_ = nullptr;
    std::array<engine::Node*, kTabCount> lists_{};
    std::array<engine::MenuItem*, kTabCount> tabs_{};
    Tab tab_ = kMissionsTab;
};
