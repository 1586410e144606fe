#pragma once

#include "ParserData/Json.h"
#include "ParserData/Records.h"

/// Pieces that several formats share.
namespace readers {

/// Far more cards than the game's own files give or ask for, and far from overflowing any sum of them.
constexpr int kMostCards = 1'000;
/// Far more than any fighter's attack, defense or HP, and than the steps of its levels or ranks.
constexpr int kMostStat = 1'000'000;
constexpr int kMostSteps = 100;

/// Where the count is 0 the hero means nothing, and files put any number there.
inline CardAmount cardAmount(Json hero, Json count, int firstHero = 0) {
    const int cards = count.integer(0, kMostCards);
    const int number = cards == 0 ? hero.integer(-1) : hero.integer(firstHero, firstHero + kHeroCount - 1);
    return {number - firstHero, cards};
}

inline CardAmount cardAmount(Json card) {
    return cardAmount(card["card_id"], card["card_num"]);
}

}  // namespace readers
