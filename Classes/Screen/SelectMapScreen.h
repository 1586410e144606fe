#pragma once

#include <vector>

#include "Screen/HeaderScreen.h"
#include "engine/ui/ScrollView.h"

struct MapSelect;

/// The world map, on which the player picks a level.
class SelectMapScreen : public HeaderScreen {
public:
    static SelectMapScreen* create() { return engine::make<SelectMapScreen>(); }

    void onUpdate(float dt) override;
    void onCreateLayer(BaseLayer* layer) override;
    void onLayerCreated() override;
    void onDesTroyLayer() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void onKeyReleased(engine::Key /*key*/) override {}

    void aniadd(Currency kind, engine::Vec2 /*start*/, Pic picture) { sweepHeader(kind, picture); }
    void runEffectAdd(Currency kind, engine::Vec2 start, Pic picture) override {
        aniadd(kind, start, picture);
    }

    /// Opens the briefing of a level that is unlocked.
    void selectMap(int level);
    /// Pays the mana and starts the battle.
    void goPlayScreen(int level);
    static void giftVideo() {}
    void tutorial();

    /// Both are null without a layer.
    engine::ScrollView* scrollView() const { return scroll_; }
    engine::Node* levelNode(int level) const;

private:
    void addTutorialButton();
    void createScrollview();
    void createListMap();
    void addLevel(int level, const MapSelect& place, int unlocked);
    void addStars(int count, engine::Vec2 node);
    /// The offset is counter-scaled along with the node, so that the two stay together in any view.
    void addBeside(engine::Node* ornament, engine::Vec2 node, engine::Vec2 offset, int z = 0);
    void createBoss(engine::Vec2 /*node*/) {}
    void scrollToShow(float y);

    engine::Vec2 toMap(engine::Vec2 location) const { return location - scroll_->contentOffset(); }
    engine::Node* findSelectBtn(engine::Vec2 point) const;
    void effTouchBtn(bool pressed);
    /// Answers the node that was pressed, if any.
    engine::Node* releaseNode();

    engine::ScrollView* scroll_ = nullptr;
    std::vector<engine::Node*> nodes_;
    engine::Node* pressed_ = nullptr;
    /// On the screen, since a map that scrolls keeps the same point of itself under the finger.
    engine::Vec2 touchStart_;
    bool firstFrame_ = false;
};
