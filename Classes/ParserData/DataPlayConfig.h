#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ParserData/Records.h"

enum class PlayEvent { Attack, HitTaken, PowerUp, Item };

/// One event of a recorded battle. Power-ups and items carry only `value1`.
struct EatM {
    /// Milliseconds since the event before.
    int delay = 0;
    PlayEvent kind = PlayEvent::Attack;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;

    static EatM create(int delay, PlayEvent kind, int value1, int value2, int value3) {
        return {delay, kind, value1, value2, value3};
    }
    bool operator==(const EatM&) const = default;
};

/// One side of a battle, recorded so that it can be played against later.
struct DataPlayConfig {
    int hero = 0;
    int heroLevel = 0;
    int heroRank = 0;
    int heroAttack = 0;
    int heroHp = 0;
    int heroDefense = 0;
    std::array<ItemSlot, kItemSlotCount> slots{
        {{BattleItem::Magic}, {BattleItem::Magic}, {BattleItem::Magic}}};
    int bossAttack = 0;
    int bossHp = 0;
    int bossDefense = 0;
    std::vector<EatM> events;

    /// Reads "item,count" three times over; any other number of fields is ignored. An unknown item empties
    /// its slot.
    void itemFromString(std::string_view text);
    std::string item2string() const;

    /// Reads "delay,kind,values;...". False, with the events unchanged, when one lacks a field.
    bool listdataFromString(std::string_view text);
    std::string datatostring() const;

    /// The stats of both sides and the events, as JSON.
    std::string toDataPost() const;

    void reset() { events.clear(); }
    void freedata() { reset(); }
};
