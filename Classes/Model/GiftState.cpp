/*
 * Decides which daily gift, online gift, wheel turn or gift code is due, and stores each move so
 * that it survives a restart. The two gift rounds share one stepping helper, while dates in the
 * store limit the daily gift and the free wheel turn to one a day. Codes are compared in lower
 * case, first with the list of used ones and then with the active ones. Taking a gift and marking
 * it as taken are separate calls, and the caller makes both.
 */
#include "Model/GiftState.h"

#include <algorithm>

#include "Base/StringUtil.h"
#include "Model/Counters.h"
#include "Model/StoreKeys.h"
#include "Model/StoredDate.h"
#include "engine/io/Store.h"

namespace {

constexpr int kOnlineGiftWait = 300;
// The countdown shows a second for as long as a tenth of it is left.
constexpr float kCountdownRounding = 0.9F;

}  // namespace

template <class Gift>
Gift GiftState::takeStep(const std::vector<Gift>& gifts, int& step, const char* stepKey) {
    // A table shorter than the round yields an empty gift, yet the step still advances, so a round
    // always has seven steps: after step 6 comes 0.
    const Gift gift = step < std::ssize(gifts) ? gifts[step] : Gift();
    step = (step + 1) % kGiftStepCount;
    store_.setInt(stepKey, step);
    return gift;
}

bool GiftState::wasRedeemed(const std::string& code) const {
    // The store holds entries as "abc;def;". The added leading semicolon lets the first entry
    // match like the others, and searching with both semicolons keeps "bc" from matching inside
    // "abc". The code must already be in lower case.
    const std::string entries = ";" + store_.getString(keys::kRedeemedCodes);
    return entries.find(";" + code + ";") != std::string::npos;
}

void GiftState::load() {
    codes_ = {};
    dailyStep_ = storedIndex(store_, keys::kDailyGiftStep, kGiftStepCount);
    onlineStep_ = storedIndex(store_, keys::kOnlineGiftStep, kGiftStepCount);
    // A player without a stored wait starts with the full 300 seconds.
    onlineShown_ = std::clamp(store_.getInt(keys::kOnlineGiftSeconds, kOnlineGiftWait), 0, kOnlineGiftWait);
    onlineSeconds_ = static_cast<float>(onlineShown_);
    checkDaily();
}

void GiftState::checkDaily() {
    // Only a date before today makes the gift ready; a later one, left by a clock that was since
    // set back, does not.
    dailyReady_ = StoredDate::fromDayFirst(store_.getString(keys::kDailyGiftDate)) < StoredDate::today();
}

bool GiftState::dailyReady() {
    checkDaily();
    return dailyReady_;
}

DailyGiftM GiftState::takeDaily(const std::vector<DailyGiftM>& gifts) {
    return takeStep(gifts, dailyStep_, keys::kDailyGiftStep);
}

void GiftState::markDailyTaken() {
    // Writes only the date. `dailyReady_` follows at the next `checkDaily`.
    store_.setString(keys::kDailyGiftDate, StoredDate::today().dayFirst());
}

void GiftState::countDownOnline(float seconds) {
    setOnlineWait(std::max(onlineSeconds_ - seconds, 0.F));
}

void GiftState::setOnlineWait(float seconds) {
    onlineSeconds_ = seconds;
    // 12.5 seconds give 13.4 and show as 13; 0.05 give 0.95 and show as 0, which means ready. The
    // store is written only when the shown second changes, not at every tick.
    const int shown = static_cast<int>(seconds + kCountdownRounding);
    if (shown == onlineShown_) return;
    onlineShown_ = shown;
    store_.setInt(keys::kOnlineGiftSeconds, shown);
}

OnlineGiftM GiftState::takeOnline(const std::vector<OnlineGiftM>& gifts) {
    return takeStep(gifts, onlineStep_, keys::kOnlineGiftStep);
}

void GiftState::restartOnlineWait() {
    setOnlineWait(kOnlineGiftWait);
}

int GiftState::wheelTurns() {
    const int turns = store_.getInt(keys::kWheelTurns, 1);
    // The free turn is due only when no turn is left and the last one was not used up today. With
    // 0 turns and yesterday's date one is added and the answer is 1.
    if (turns >= 1 || StoredDate::fromYearFirst(store_.getString(keys::kWheelDate)) >= StoredDate::today()) {
        return turns;
    }
    addWheelTurns(1);
    return turns + 1;
}

void GiftState::useWheelTurn() {
    // Asking through `wheelTurns` grants a due free turn before one is taken away.
    const int turns = saturate(wheelTurns() - 1LL);
    store_.setInt(keys::kWheelTurns, turns);
    // The date is set when the turns run out, which holds back the next free turn until a later
    // day.
    if (turns < 1) store_.setString(keys::kWheelDate, StoredDate::today().yearFirst());
}

void GiftState::addWheelTurns(int turns) {
    addToStored(store_, keys::kWheelTurns, turns);
}

void GiftState::pushCode(GiftCodeM code) {
    // Repeats are recognised by the text as delivered, before lower-casing. "ABC" and "abc" both
    // pass here, and `try_emplace` then keeps whichever active one came first.
    if (!codes_.delivered.insert(code.code).second || !code.active) return;
    StringUtil::lower(code.code);
    // The key needs its own copy, since the record that holds the text moves into the map in the
    // same call.
    std::string key = code.code;
    codes_.active.try_emplace(std::move(key), std::move(code));
}

const GiftCodeM* GiftState::findCode(std::string typed) {
    StringUtil::lower(typed);
    if (wasRedeemed(typed)) return nullptr;
    const auto found = codes_.active.find(typed);
    return found == codes_.active.end() ? nullptr : &found->second;
}

void GiftState::markRedeemed(std::string code) {
    StringUtil::lower(code);
    store_.setString(keys::kRedeemedCodes, store_.getString(keys::kRedeemedCodes) + code + ";");
}
