#include "Model/Mana.h"

#include "Model/Counters.h"
#include "Model/GameTypes.h"

int ManaPool::refill(std::int64_t now) {
    if (points >= kManaCap) return -1;

    // A stopped clock reads as 1970, which is how a new player comes to start with a full pool.
    const std::int64_t elapsed = now - clock;
    const std::int64_t refilled = points + elapsed / kSecondsPerPoint;
    if (refilled >= kManaCap) {
        *this = {kManaCap, kStopped};
        return -1;
    }
    if (refilled > points) *this = {static_cast<int>(refilled), now};
    return static_cast<int>(((kManaCap - refilled) * kSecondsPerPoint - elapsed) % kSecondsPerPoint);
}

bool ManaPool::add(int amount, std::int64_t now) {
    const int total = saturate(std::int64_t{points} + amount);
    if (total < 0) return false;
    points = total;
    if (clock < 0) {
        clock = now;
    } else if (points >= kManaCap) {
        clock = kStopped;
    }
    return true;
}
