#pragma once

#include <optional>
#include <vector>

#include "Model/Tuning.h"
#include "ParserData/DataPlayConfig.h"
#include "Play/Board/BoardRules.h"

// The arithmetic of the fight, as plain functions of plain values.

/// What cleared a piece. A move's sources are or-ed into the flags that its strike carries.
enum ClearSource : int { kByRun = 0, kByBomb = 1, kByLaser = 2, kByChain = 4 };

/// Numbered as the play record and the game server have them.
enum class PowerUp { Heal = 1, Defense, Attack };

namespace fight {

/// So many pieces fill the power bar.
constexpr float kFullPower = 6;
constexpr int kLossExperience = 5;
constexpr int kVersusWinExperience = 25;
/// Two heroes have far less HP than a boss, so their blows are scaled down.
constexpr float kVersusDamageDivisor = 5;
/// A recorded attack holds its damage in tenths of the attack stat, and the server sends stats tenfold.
constexpr float kTenths = 10;

constexpr int winExperience(int level) {
    return (level + 1) * 5 / 2 + 10;
}

/// The damage of one clearing action, in units of the attack stat.
float damageOf(int cleared);
/// 0, 1 or 2; above 0 the hero answers the move with the special attack.
int comboAfter(int combo, int cleared);

struct Loss {
    float defense = 0;
    float hp = 0;
};

/// A hero's blow. While defense lasts it soaks up part of the damage; a bomb wears it down twice as fast.
Loss heroBlow(float damage, float defense, int flags, const Tuning& tuning);
/// A boss's blow, which chips one point off any defense.
Loss bossBlow(float attack, float defense, const Tuning& tuning);

/// Specials strike at armour. The figure shown as damage is only for show.
struct ArmourHit {
    Loss loss;
    int shownDamage = 0;
};
ArmourHit armourHit(const std::vector<Special>& specials, float defense);

/// The pieces that a move has cleared beyond its own run, and what they have earned so far.
struct Streak {
    enum class Level { None, Heal, Defense, Attack, SecondAttack };

    int count = 0;
    Level level = Level::None;

    /// The power-up now due, if any. The lesser two wait for the board to settle, in case more is to come.
    std::optional<PowerUp> claim(bool moving);
};

/// What a power-up adds. An unknown one adds nothing.
FighterStats boostOf(PowerUp powerUp, int baseHp, float attack);

/// Deals a recorded opponent's events out turn by turn, from a copy of its own.
class RecordedRival {
public:
    RecordedRival() = default;
    explicit RecordedRival(std::vector<EatM> events) : events_(std::move(events)) {}

    /// Always ends with an attack, which is what hands the turn back. The record starts again when it runs
    /// out.
    std::vector<EatM> nextTurn();

    /// For playing by the clock, which stops at the end of the record.
    const EatM* peek() const { return next_ < events_.size() ? &events_[next_] : nullptr; }
    void skip() { ++next_; }

private:
    std::vector<EatM> events_;
    std::size_t next_ = 0;
};

}  // namespace fight
