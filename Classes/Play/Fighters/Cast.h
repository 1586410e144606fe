/*
 * Binds each fighter's kind and zero-based index to a type name, so that callers supply only side
 * and scale; the number in a name is the index plus one.
 */
#pragma once

#include "Play/Fighters/BaseHero.h"

/// One of the fourteen fighters. They differ only in their files and their records.
template <bool kIsBoss, int kIndex>
class CastMember {
public:
    static BaseHero* create(Side side, float scale) {
        // Leaves lastStand at its default, so a boss made here has its ordinary dress.
        return BaseHero::createHero(side, kIsBoss, kIndex, scale);
    }
};

using Hero1 = CastMember<false, 0>;
using Hero2 = CastMember<false, 1>;
using Hero3 = CastMember<false, 2>;
using Hero4 = CastMember<false, 3>;
using Hero5 = CastMember<false, 4>;
using Hero6 = CastMember<false, 5>;
using Hero7 = CastMember<false, 6>;
using Boss1 = CastMember<true, 0>;
using Boss2 = CastMember<true, 1>;
using Boss3 = CastMember<true, 2>;
using Boss4 = CastMember<true, 3>;
using Boss5 = CastMember<true, 4>;
using Boss6 = CastMember<true, 5>;
using Boss7 = CastMember<true, 6>;
