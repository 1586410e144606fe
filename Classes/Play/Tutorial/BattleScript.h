#pragma once

#include <array>
#include <optional>

#include "Model/GameTypes.h"
#include "ParserData/ResIds.h"
#include "Play/Board/BoardRules.h"

/// One thing that the tutorial battle has the player do.
struct Moveplaytype {
    enum class Kind { Swipe, UseItem, MagicTarget };

    Kind kind = Kind::Swipe;
    /// Where the finger comes down.
    engine::Vec2 point;
    int firstCell = board::kNoCell;
    int secondCell = board::kNoCell;
    BattleItem item = BattleItem::None;
    /// Seconds between the move before and this one's text or hint.
    float delay = 0;
    /// What the guide says first.
    std::optional<Txt> text;

    static constexpr Moveplaytype swipe(int from, int to, float delay, std::optional<Txt> text = {}) {
        return {Kind::Swipe, board::centreOf(from), from, to, BattleItem::None, delay, text};
    }
    static constexpr Moveplaytype useItem(BattleItem item, float slotX, float delay, Txt text) {
        return {Kind::UseItem, {slotX, 747}, board::kNoCell, board::kNoCell, item, delay, text};
    }
    static constexpr Moveplaytype magicTarget(int cell, float delay) {
        return {Kind::MagicTarget, board::centreOf(cell), cell, board::kNoCell, BattleItem::None, delay, {}};
    }

    /// A swipe's way, one unit long.
    engine::Vec2 direction() const { return (board::centreOf(secondCell) - point).normalized(); }
};

/// Written for the board of `TutorialBoard.h`.
inline constexpr std::array kBattleScript{
    Moveplaytype::swipe(44, 45, 0),
    Moveplaytype::swipe(44, 45, 2),
    Moveplaytype::swipe(44, 45, 3),
    Moveplaytype::swipe(44, 45, 4),
    Moveplaytype::swipe(24, 31, 5, Txt::GuideMakeBomb),
    Moveplaytype::swipe(26, 33, 2, Txt::GuideSetOffBomb),
    Moveplaytype::swipe(14, 15, 4, Txt::GuideLaser),
    Moveplaytype::swipe(19, 20, 3, Txt::GuideColourBomb),
    Moveplaytype::swipe(6, 5, 2),
    Moveplaytype::swipe(0, 7, 3),
    Moveplaytype::useItem(BattleItem::Magic, 40, 4, Txt::GuideMagic),
    Moveplaytype::magicTarget(24, 1),
    Moveplaytype::useItem(BattleItem::Health, 135, 2, Txt::GuideHealth),
    Moveplaytype::useItem(BattleItem::Shield, 230, 2, Txt::GuideShield),
};

/// Follows a finger that is meant to make a scripted swipe.
class ScriptedSwipe {
public:
    /// Whether the touch is close enough to the move's piece to be followed.
    bool begin(const Moveplaytype& move, engine::Vec2 touch);
    /// True once, when the finger has gone far enough. A finger that strays or turns back is dropped.
    bool moveTo(engine::Vec2 touch);

private:
    engine::Vec2 origin_;
    engine::Vec2 direction_;
    std::optional<engine::Vec2> finger_;
    float travel_ = 0;
};
