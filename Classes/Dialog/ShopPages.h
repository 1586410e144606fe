#pragma once

#include "Dialog/GoodsShelf.h"
#include "Model/GameTypes.h"

/// What a page asks of the shop screen that holds it.
class ShopHost {
public:
    /// Asks for the video of the page that pays in `kind`.
    virtual void showgift(Currency kind) = 0;
    virtual void updateUI(Currency kind, engine::Vec2 from) = 0;

protected:
    ~ShopHost() = default;
};

/// One page of the shop screen, which owns it.
class ShopPage : public GoodsShelf {
protected:
    ShopPage(ShopHost* screen, GoodsList goods, Look look) : GoodsShelf(goods, look), screen_(screen) {}

    void onVideoChosen() override;

    ShopHost* screen_;
};

class GemData : public ShopPage {
public:
    explicit GemData(ShopHost* screen) : ShopPage(screen, gemGoods(), {.pictureY = 175}) {}
};

class GoldData : public ShopPage {
public:
    explicit GoldData(ShopHost* screen) : ShopPage(screen, goldGoods(), {}) {}

protected:
    void onTradeChosen(const Goods& goods, engine::Vec2 corner) override;
};

class ItemData : public ShopPage {
public:
    explicit ItemData(ShopHost* screen)
        : ShopPage(screen, itemGoods(), {.videoTextScale = 1, .draggable = true}) {}

protected:
    void onTradeChosen(const Goods& goods, engine::Vec2 corner) override;
};
