#pragma once

#include <array>

#include "Dialog/ShopPages.h"
#include "FBHelper/AdDelegates.h"
#include "Screen/HeaderScreen.h"

namespace engine {
class Sprite;
}

/// The full-screen shop: a page each of gems, gold, and items with mana.
class ShopScreen : public BannerScreen, public AdsGiftDelegate, public ShopHost {
public:
    /// Numbered like the currency that each page's video pays in.
    enum class Tab { Gems, Gold, Items };

    static ShopScreen* create(Tab tab = Tab::Gems) { return engine::make<ShopScreen>(tab); }
    explicit ShopScreen(Tab tab);

    Tab tab() const { return tab_; }
    void showTab(Tab tab, bool animated);
    /// Asks for the video of the page that pays in `kind`.
    void showgift(Currency kind) override;
    /// The burst starts at `from` only while that currency's page is shown.
    void aniadd(Currency kind, engine::Vec2 from);

    void onCreateLayer(BaseLayer* layer) override;
    void onDesTroyLayer() override;
    void updateUI(Currency kind, engine::Vec2 from) override;
    void onShowGift(AdEvent type, int value) override;

private:
    static constexpr int kTabCount = 3;

    struct Page {
        ShopPage* shelf = nullptr;
        engine::Label* caption = nullptr;
        engine::TableView* grid = nullptr;
    };

    Page& page(Tab tab) { return pages_[static_cast<std::size_t>(tab)]; }
    void addPanel();
    void addTabStrip();
    void addTabButton(Tab tab);
    void createLayerGem() { addPage(Tab::Gems); }
    void createLayerGold() { addPage(Tab::Gold); }
    void createLayerItem() { addPage(Tab::Items); }
    void addPage(Tab tab);
    void placePages(Tab next, bool animated);
    void markTab();

    Tab tab_;
    Tab pendingVideo_ = Tab::Gems;
    GemData gemData_{this};
    GoldData goldData_{this};
    ItemData itemData_{this};
    std::array<Page, kTabCount> pages_{{{&gemData_}, {&goldData_}, {&itemData_}}};
    engine::Sprite* indicator_ = nullptr;
};
