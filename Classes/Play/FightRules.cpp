/*
 * Works out blows, armour hits, combos, the prizes of a streak and a recorded opponent's turns.
 * The blow functions return amounts and change no fighter; a loss may be larger than what is left,
 * so the caller must allow for that. Only `Streak` and `RecordedRival` keep anything between
 * calls: the count and level reached, and the place in the record.
 */
#include "Play/FightRules.h"

#include <algorithm>

#include "Model/Counters.h"

namespace fight {

float damageOf(int cleared) {
    constexpr std::array<std::pair<int, float>, 5> kBonusFrom = {
        {{13, 2.F}, {9, 1.8F}, {6, 1.5F}, {5, 1.3F}, {4, 1.2F}}};
    // The counts go down, so the first that fits is the highest reached: 8 cleared use the row of
    // 6 and give 12, while 3 get no bonus.
    for (const auto& [count, bonus] : kBonusFrom) {
        if (cleared >= count) return static_cast<float>(cleared) * bonus;
    }
    return static_cast<float>(cleared);
}

int comboAfter(int combo, int cleared) {
    constexpr int kSmallComboFrom = 4;
    constexpr int kLargeComboFrom = 8;
    if (cleared >= kLargeComboFrom) return 2;
    return cleared >= kSmallComboFrom ? std::max(combo, 1) : combo;
}

Loss heroBlow(float damage, float defense, int flags, const Tuning& tuning) {
    if (defense <= 0) return {0, damage};
    const float wear = (flags & kByBomb) != 0 ? 2 : 1;
    return {damage / tuning.defenseDivisor * wear, damage / tuning.hpDivisor};
}

Loss bossBlow(float attack, float defense, const Tuning& tuning) {
    return defense > 0 ? Loss{1, attack / tuning.hpDivisor} : Loss{0, attack};
}

ArmourHit armourHit(const std::vector<Special>& specials, float defense) {
    constexpr ArmourHit kBombOnArmour{{3, 0}, 5};
    constexpr ArmourHit kBoltOnArmour{{2, 0}, 10};
    constexpr ArmourHit kWithoutArmour{{0, 0}, 20};
    constexpr ArmourHit kStrayBolt{{0, 1}, 1};
    if (specials.empty()) return kStrayBolt;

    ArmourHit total;
    for (const Special special : specials) {
        const ArmourHit onArmour = special == Special::Bomb ? kBombOnArmour : kBoltOnArmour;
        // `total` holds what earlier specials took, so armour can give out midway: at defense 3,
        // one bomb takes all 3 and a second counts as without armour, for 25 shown in all.
        const ArmourHit hit = defense > total.loss.defense ? onArmour : kWithoutArmour;
        total.loss.defense += hit.loss.defense;
        total.shownDamage += hit.shownDamage;
    }
    return total;
}

std::optional<PowerUp> Streak::claim(bool moving) {
    struct Prize {
        Level needs;
        int count;
        bool whileMoving;
        Level reaches;
        PowerUp powerUp;
    };
    constexpr std::array<Prize, 4> kPrizes = {
        {{Level::None, 15, true, Level::Attack, PowerUp::Attack},
         {Level::None, 12, false, Level::Defense, PowerUp::Defense},
         {Level::None, 6, false, Level::Heal, PowerUp::Heal},
         {Level::Attack, 23, false, Level::SecondAttack, PowerUp::Attack}}};
    for (const Prize& prize : kPrizes) {
        // Rows are tried from the top, so a count of 15 gives Attack before Defense is looked at.
        // No row needs Heal or Defense, so once either is reached nothing more is due.
        if (level != prize.needs || count < prize.count || (moving && !prize.whileMoving)) continue;
        level = prize.reaches;
        return prize.powerUp;
    }
    return std::nullopt;
}

FighterStats boostOf(PowerUp powerUp, int baseHp, float attack) {
    switch (powerUp) {
        case PowerUp::Heal:
            return {.hp = static_cast<float>(baseHp) / 10};
        case PowerUp::Defense:
            return {.defense = 3};
        case PowerUp::Attack:
            return {.attack = attack * 5 / 100};
    }
    return {};
}

std::vector<EatM> RecordedRival::nextTurn() {
    const auto isAttack = [](const EatM& event) { return event.kind == PlayEvent::Attack; };
    // Without an attack the loop below would never end, and an empty record would mean a remainder
    // by 0. Such a record yields a run of 3 instead, held as 30 tenths.
    if (std::ranges::none_of(events_, isAttack)) {
        return {
            {.kind = PlayEvent::Attack, .value1 = truncateToInt(damageOf(board::kShortestRun) * kTenths)}};
    }
    std::vector<EatM> turn;
    while (turn.empty() || !isAttack(turn.back())) {
        // Wraps before reading, since `skip` or the last turn may have left `next_` past the final
        // event.
        next_ %= events_.size();
        turn.push_back(events_[next_++]);
    }
    return turn;
}

}  // namespace fight
