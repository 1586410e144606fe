// Crediting what the gift state hands out.

#include "Model/GameManager.h"

#include "Model/Counters.h"
#include "ParserData/Res.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using engine::format;

void GameManager::rcvDailyGift() {
    const DailyGiftM gift = gifts_.takeDaily(dailyGifts());
    // Only positive amounts are passed on, because a negative one would spend from the balance.
    if (gift.gold > 0) addGold(gift.gold);
    if (gift.gems > 0) addGem(gift.gems);
    if (gift.cards.count > 0) AddCard(gift.cards.count, gift.cards.hero);
    gifts_.markDailyTaken();
}

void GameManager::rcvOnlineGift() {
    const OnlineGiftM gift = gifts_.takeOnline(onlineGifts());
    if (gift.gems > 0) addGem(gift.gems);
    if (gift.gold > 0) addGold(gift.gold);
    if (gift.mana > 0) addMana(gift.mana);
    gifts_.restartOnlineWait();
}

std::string GameManager::rcvGiftCode(const GiftCodeM& code) {
    // The code is marked as used before anything is credited, even if it turns out to give
    // nothing.
    addGiftCode(code.code);
    std::string message = Res::getString(Txt::CodeRedeemed);
    // A line joins the message only when the credit went through, so the player is not told of a
    // refused amount.
    if (code.gold > 0 && addGold(code.gold)) message += format("\nGold +%d", code.gold);
    if (code.gems > 0 && addGem(code.gems)) message += format("\nGem +%d", code.gems);
    if (code.itemCount > 0 && AddItem(code.itemCount, BattleItem{code.itemId})) {
        // Indices count from 0 and are shown as one more: `itemId` 2 reads as "Item 3".
        message += format("\nItem %d + %d", code.itemId + 1, code.itemCount);
    }
    if (code.cardCount > 0 && AddCard(code.cardCount, code.cardHero)) {
        message += format("\nCard Hero %d + %d", code.cardHero + 1, code.cardCount);
    }
    // A hero that is already unlocked adds no line and gets nothing in exchange.
    if (isHeroIndex(code.hero) && getStateLockHero(code.hero)) {
        unlockHeroBuyInapp(code.hero);
        message += format("\nUnlock Hero %d", code.hero + 1);
    }
    return message;
}

SpinGift GameManager::takeWheelTurn(int segment, bool free) {
    const std::vector<SpinGift>& prizes = wheelPrizes();
    // Leaves before a turn is taken; `nearestEntry` below also needs a list that is not empty.
    if (prizes.empty()) return {.value = 0};
    if (!free) subTurnSpin();
    // A copy, so the hero drawn below does not overwrite the wheel's own table. A segment past the
    // end gives the last prize: with 8 prizes, segment 9 pays entry 7.
    SpinGift prize = nearestEntry(prizes, segment);
    if (prize.type == PrizeType::Card) prize.subtype = engine::ruleRandom().below(kHeroCount);
    switch (prize.type) {
        case PrizeType::Gold:
            addGold(prize.value);
            break;
        case PrizeType::Gem:
            addGem(prize.value);
            break;
        case PrizeType::Mana:
            addMana(prize.value);
            break;
        case PrizeType::Item:
            AddItem(prize.value, static_cast<BattleItem>(prize.subtype));
            break;
        case PrizeType::Card:
            AddCard(prize.value, prize.subtype);
            break;
    }
    // Carries the drawn hero in `subtype`, so the caller can show whose card was paid.
    return prize;
}
