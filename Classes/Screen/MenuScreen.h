#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Base/BaseScreen.h"
#include "Screen/CurrencyHeader.h"

namespace engine {
class Texture;
}

/// The main menu, at the bottom of the stack for the whole run.
class MenuScreen : public BaseScreen {
public:
    /// Of a notice badge among the children of its button.
    static constexpr int kBadgeTag = 5;

    static MenuScreen* create() { return engine::make<MenuScreen>(); }

    void onUpdate(float dt) override;
    void onCreateLayer(BaseLayer* layer) override;
    void onLayerCreated() override;
    void onDesTroyLayer() override;
    void updateUI(Currency kind, engine::Vec2 start) override;
    void onKeyReleased(engine::Key /*key*/) override {}

    void aniadd(Currency kind, engine::Vec2 start, Pic picture);
    /// A sparkle on `node`; with `follows` its particles move along with it.
    static void createpeff(engine::Node* node, engine::Vec2 position, bool follows, engine::Texture* texture);

    void setting();
    void dailyGift();
    void onlineGift();
    void giftCode();
    void rank();
    void achievement();
    void spin();

private:
    struct Badge {
        engine::Node* mark;
        bool (*isDue)();
    };

    void addAvatarBlock();
    void addLandmarks();
    engine::MenuItem* addLandmark(Pic picture, Pic plate, float plateY, Txt caption, engine::Vec2 position,
                                  std::function<void()> onTap);
    engine::MenuItem* createBtn(Pic picture, std::optional<Txt> caption, engine::Vec2 position,
                                std::function<void()> onTap);
    void createBtnTop();
    void createBtnBottom();
    void createNoti(engine::Node* button, bool (*isDue)());
    void updateNoti();
    void offerDailyGift();

    engine::Ref<CurrencyHeader> header_;
    engine::Menu* menu_ = nullptr;
    std::vector<Badge> badges_;
};
