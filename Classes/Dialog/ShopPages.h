#pragma once

#include "Dialog/GoodsShelf.h"

class ShopScreen;

/// One page of the shop screen, which owns it.
class ShopPage : public GoodsShelf {
protected:
    ShopPage(ShopScreen* screen, GoodsList goods, Look look) : GoodsShelf(goods, look), screen_(screen) {}

    void onVideoChosen() override;

    ShopScreen* screen_;
};

class GemData : public ShopPage {
public:
    explicit GemData(ShopScreen* screen) : ShopPage(screen, gemGoods(), {.pictureY = 175}) {}
};

class GoldData : public ShopPage {
public:
    explicit GoldData(ShopScreen* screen) : ShopPage(screen, goldGoods(), {}) {}

protected:
    void onTradeChosen(const Goods& goods, engine::Vec2 corner) override;
};

class ItemData : public ShopPage {
public:
    explicit ItemData(ShopScreen* screen)
        : ShopPage(screen, itemGoods(), {.videoTextScale = 1, .draggable = true}) {}

protected:
    void onTradeChosen(const Goods& goods, engine::Vec2 corner) override;
};
