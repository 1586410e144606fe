#pragma once

#include "Dialog/GoodsShelf.h"
#include "Dialog/SlidingDialog.h"
#include "FBHelper/AdDelegates.h"

/// A shop popup for one currency. It stays open after a trade, and tells the current screen of every change.
class ShopList : public SlidingDialog, public GoodsShelf, public AdsGiftDelegate {
public:
    /// The popup of that currency.
    static ShopList* createFor(Currency kind);

    void onShowGift(AdEvent type, int value) override;

protected:
    struct Form {
        const char* title;
        float panelBottom = 210;
        float panelHeight = 800;
        float closeY = 955;
        float gridBottom = 280;
        int rows = 2;
        /// Where the header's burst starts: after a trade, from the cell's corner, and after a video.
        engine::Vec2 tradeBurst{};
        engine::Vec2 videoBurst{};
    };

    ShopList(GoodsList goods, const Form& form);

    void onVideoChosen() override;
    void onTradeChosen(const Goods& goods, engine::Vec2 corner) override;
    void onExit() override;

private:
    Form form_;
};

class ShopListGem : public ShopList {
public:
    static ShopListGem* create() { return engine::make<ShopListGem>(); }
    ShopListGem();
};

class ShopListGold : public ShopList {
public:
    static ShopListGold* create() { return engine::make<ShopListGold>(); }
    ShopListGold();
};

class ShopListMana : public ShopList {
public:
    static ShopListMana* create() { return engine::make<ShopListMana>(); }
    ShopListMana();
};
