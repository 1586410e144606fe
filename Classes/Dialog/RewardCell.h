#pragma once

#include "ParserData/Records.h"
#include "ParserData/ResIds.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Label;
}

/// `Pic::None` for an unknown kind, item or hero.
Pic rewardPic(RewardKind kind, int id);
/// False for an entry of a reward list that is empty or has no picture. Such an entry is not paid either.
bool isShowable(const Item4Play& reward);

/// A small dark square with a reward's icon and amount, anchored at its left edge.
class RewardCell : public engine::Sprite {
public:
    enum class AmountPlace { Bottom, Badge, Corner };

    RewardCell(Pic icon, int amount, AmountPlace place);

    engine::Label* amountLabel() const { return amount_; }

private:
    engine::Label* amount_;
};

/// A reward promised by the briefing.
class ItemReward : public RewardCell {
public:
    static ItemReward* create(RewardKind kind, int amount, int id);
    ItemReward(RewardKind kind, int amount, int id);
};

/// A reward paid by the result popup.
class ItemResult : public ItemReward {
public:
    using ItemReward::ItemReward;
    static ItemResult* create(RewardKind kind, int amount, int id);
};

/// A reward in a row of the daily gift.
class ItemDaily : public RewardCell {
public:
    enum class Type { Gold = 1, Gem, Card };

    using RewardCell::RewardCell;
    static ItemDaily* create(Type type, int amount, int hero = 0);
};

/// A reward in a row of the online gift.
class ItemOnline : public RewardCell {
public:
    enum class Type { Gold = 1, Gem, Mana };

    using RewardCell::RewardCell;
    static ItemOnline* create(Type type, int amount);
};

/// Puts a count on a badge in the lower right corner of `face`, and hands back its label.
engine::Label* addCountBadge(engine::Node* face, int count);
