#include <algorithm>

#include "Base/StringUtil.h"
#include "Base/Toast.h"
#include "Model/Counters.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "Model/StoredDate.h"
#include "ParserData/Res.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"

using engine::format;
using engine::store;

namespace {

constexpr int kOnlineGiftWait = 300;
// The countdown shows a second for as long as a tenth of it is left.
constexpr float kCountdownRounding = 0.9F;
constexpr float kCodeToastSeconds = 2;

/// The gift of the current step, or an empty one when the list is too short; moves on to the next step.
template <class Gift>
Gift takeStep(const std::vector<Gift>& gifts, int& step, const char* stepKey) {
    const Gift gift = step < std::ssize(gifts) ? gifts[step] : Gift();
    step = (step + 1) % kGiftStepCount;
    store().setInt(stepKey, step);
    return gift;
}

bool wasRedeemed(const std::string& code) {
    const std::string entries = ";" + store().getString(keys::kRedeemedCodes);
    return entries.find(";" + code + ";") != std::string::npos;
}

}  // namespace

void GameManager::loadGiftState() {
    dailyGiftStep_ = storedIndex(keys::kDailyGiftStep, kGiftStepCount);
    onlineGiftStep_ = storedIndex(keys::kOnlineGiftStep, kGiftStepCount);
    onlineGiftShown_ =
        std::clamp(store().getInt(keys::kOnlineGiftSeconds, kOnlineGiftWait), 0, kOnlineGiftWait);
    onlineGiftSeconds_ = static_cast<float>(onlineGiftShown_);
    _checkDailygift();
}

void GameManager::_checkDailygift() {
    dailyGiftReady_ = StoredDate::fromDayFirst(store().getString(keys::kDailyGiftDate)) < StoredDate::today();
}

bool GameManager::isRcvDailygift() {
    _checkDailygift();
    return dailyGiftReady_;
}

void GameManager::rcvDailyGift() {
    const DailyGiftM gift = takeStep(dailyGifts(), dailyGiftStep_, keys::kDailyGiftStep);
    if (gift.gold > 0) addGold(gift.gold);
    if (gift.gems > 0) addGem(gift.gems);
    if (gift.cards.count > 0) AddCard(gift.cards.count, gift.cards.hero);
    store().setString(keys::kDailyGiftDate, StoredDate::today().dayFirst());
}

void GameManager::updateOnlineGift(float seconds) {
    setOnlineGiftWait(std::max(onlineGiftSeconds_ - seconds, 0.F));
}

void GameManager::setOnlineGiftWait(float seconds) {
    onlineGiftSeconds_ = seconds;
    const int shown = static_cast<int>(seconds + kCountdownRounding);
    if (shown == onlineGiftShown_) return;
    onlineGiftShown_ = shown;
    store().setInt(keys::kOnlineGiftSeconds, shown);
}

void GameManager::rcvOnlineGift() {
    const OnlineGiftM gift = takeStep(onlineGifts(), onlineGiftStep_, keys::kOnlineGiftStep);
    if (gift.gems > 0) addGem(gift.gems);
    if (gift.gold > 0) addGold(gift.gold);
    if (gift.mana > 0) addMana(gift.mana);
    setOnlineGiftWait(kOnlineGiftWait);
}

int GameManager::getTurnSpin() {
    const int turns = store().getInt(keys::kWheelTurns, 1);
    if (turns >= 1 || StoredDate::fromYearFirst(store().getString(keys::kWheelDate)) >= StoredDate::today()) {
        return turns;
    }
    addTurnSpin(1);
    return turns + 1;
}

void GameManager::subTurnSpin() {
    const int turns = saturate(getTurnSpin() - 1LL);
    store().setInt(keys::kWheelTurns, turns);
    if (turns < 1) store().setString(keys::kWheelDate, StoredDate::today().yearFirst());
}

void GameManager::addTurnSpin(int turns) {
    addToStored(keys::kWheelTurns, turns);
}

void GameManager::pushGiftCode(GiftCodeM code) {
    if (!giftCodes_.delivered.insert(code.code).second || !code.active) return;
    StringUtil::lower(code.code);
    std::string key = code.code;
    giftCodes_.active.try_emplace(std::move(key), std::move(code));
}

const GiftCodeM* GameManager::findGiftCode(std::string typed) {
    StringUtil::lower(typed);
    if (wasRedeemed(typed)) return nullptr;
    const auto found = giftCodes_.active.find(typed);
    return found == giftCodes_.active.end() ? nullptr : &found->second;
}

void GameManager::rcvGiftCode(const GiftCodeM& code) {
    addGiftCode(code.code);
    std::string message = Res::getString(Txt::CodeRedeemed);
    if (code.gold > 0 && addGold(code.gold)) message += format("\nGold +%d", code.gold);
    if (code.gems > 0 && addGem(code.gems)) message += format("\nGem +%d", code.gems);
    if (code.itemCount > 0 && AddItem(code.itemCount, BattleItem{code.itemId})) {
        message += format("\nItem %d + %d", code.itemId + 1, code.itemCount);
    }
    if (code.cardCount > 0 && AddCard(code.cardCount, code.cardHero)) {
        message += format("\nCard Hero %d + %d", code.cardHero + 1, code.cardCount);
    }
    if (isHeroIndex(code.hero) && getStateLockHero(code.hero)) {
        unlockHeroBuyInapp(code.hero);
        message += format("\nUnlock Hero %d", code.hero + 1);
    }
    Toast::show(message, kCodeToastSeconds);
}

void GameManager::addGiftCode(std::string code) {
    StringUtil::lower(code);
    store().setString(keys::kRedeemedCodes, store().getString(keys::kRedeemedCodes) + code + ";");
}
