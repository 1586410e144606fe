/*
 * A single table ties each store key to its member, and both load and save walk it, so a saved
 * number returns to where it came from.
 */
#include "Model/Tuning.h"

#include "Model/StoreKeys.h"
#include "engine/io/Store.h"

namespace {

struct StoredField {
    const char* key;
    float Tuning::*field;
    bool isDivisor = false;
};

constexpr StoredField kFields[] = {
    {keys::kDefenseDivisor, &Tuning::defenseDivisor, true},
    {keys::kHpDivisor, &Tuning::hpDivisor, true},
    {keys::kBossFireTime, &Tuning::bossFireTime},
    {keys::kHpMultiplier, &Tuning::hpMultiplier},
    {keys::kDefenseMultiplier, &Tuning::defenseMultiplier},
    {keys::kAttackMultiplier, &Tuning::attackMultiplier},
};

}  // namespace

Tuning Tuning::load() {
    Tuning tuning;
    for (const auto& [key, field, isDivisor] : kFields) {
        const float stored = engine::store().getFloat(key, tuning.*field);
        // A stored 0 leaves hpDivisor at 2, since damage is divided by it, but is accepted for
        // hpMultiplier.
        if (stored > 0 || !isDivisor) tuning.*field = stored;
    }
    return tuning;
}

void Tuning::save() const {
    for (const StoredField& stored : kFields) engine::store().setFloat(stored.key, this->*stored.field);
}
