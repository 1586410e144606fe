/*
 * Sends analytics events and requests for remote data to the Java layer, and spreads the answers
 * over the parts of the game that use them. Ad settings go to `AdvHelper`, play balance to the
 * game manager's tuning, and links to the service records. Requests return nothing; their data
 * comes later through the `on...` methods and `addGiftCode`.
 */
#include "FBHelper/FIRHelper.h"

#include "FBHelper/AdvHelper.h"
#include "FBHelper/JavaCalls.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Store.h"

using namespace engine;
namespace analytics = calls::analytics;

namespace {

// Zero, a negative value and NaN all fail the test, and the divisor then keeps its earlier value.
void setDivisor(float& divisor, float value) {
    if (value > 0) {
        divisor = value;
    } else {
        log("FIR: refused the divisor %g", value);
    }
}

}  // namespace

FIRHelper* FIRHelper::getInstance() {
    return &perRun<FIRHelper>();
}

// Until a configuration arrives the switch has its stored value, or 1 if none is stored.
FIRHelper::FIRHelper() : onlineSwitch(store().getInt(keys::kOnlinePlayState, 1)) {}

void FIRHelper::getConfigAds() const {
    java().call(calls::remote::kGetConfigAds);
}
void FIRHelper::getGiftCode() const {
    java().call(calls::remote::kGetGiftCode);
}
void FIRHelper::getEvent() const {
    java().call(calls::remote::kGetEventData);
}

// The overloads of `logEvent` go to different Java methods, chosen by the number and type of the
// arguments.
void FIRHelper::logEvent(const std::string& name, int value) const {
    java().call(analytics::kLogNumber, {name, value});
}

void FIRHelper::logEvent(const std::string& name, const std::string& value) const {
    java().call(analytics::kLogText, {name, value});
}

void FIRHelper::logEvent(const std::string& name, const std::string& key, const std::string& value) const {
    java().call(analytics::kLogTwoTexts, {name, key, value});
}

void FIRHelper::logEventSelectContent(const std::string& name, const std::string& type) const {
    java().call(analytics::kSelectContent, {name, type});
}

void FIRHelper::logEventSelectContent(const std::string& name, const std::string& type,
                                      const std::string& id) const {
    java().call(analytics::kSelectContentWithId, {name, type, id});
}

void FIRHelper::onConfigAds(const AdConfig& config) {
    AdvHelper::setLinkMoreGame(config.moreGamesLink);
    // One list of networks serves both kinds of ad.
    AdvHelper::setStepShowFull(config.networks, true);
    AdvHelper::setStepShowGift(config.networks, true);
    AdvHelper::setInfoSHowGift(config.videosPerDay, config.videoSpacingMs);
    AdvHelper::setInfoSHowFull(config.fullSpacingMs);
    AdvHelper::setVersionApp(config.appVersion);
    lastConfig_ = config;
    // Must be set before the call below, which passes the member on to the records.
    onlineSwitch = config.onlineSwitch;
    GameManager::Instance()->serviceRecords().setOnlineConfig(config.opponentsLink, config.spareStored,
                                                              onlineSwitch);
}

void FIRHelper::onconfigPlay(int hpDivisor, int defenseDivisor, int bossFireTime, int hpMultiplier,
                             int defenseMultiplier, int attackMultiplier) {
    Tuning& tuning = GameManager::Instance()->tuning;
    // The cast comes before the division to keep the fraction: 150 gives 1.5, where whole numbers
    // would give 1. The defense divisor is used as it comes, without scaling.
    setDivisor(tuning.hpDivisor, static_cast<float>(hpDivisor) / 100);
    setDivisor(tuning.defenseDivisor, static_cast<float>(defenseDivisor));
    // From here on values are taken without the check for divisors; a fire time of 25 becomes 2.5.
    tuning.bossFireTime = static_cast<float>(bossFireTime) / 10;
    tuning.hpMultiplier = static_cast<float>(hpMultiplier) / 100;
    tuning.defenseMultiplier = static_cast<float>(defenseMultiplier) / 100;
    tuning.attackMultiplier = static_cast<float>(attackMultiplier) / 100;
    // Saved once, after all six values are in place.
    tuning.save();
}

void FIRHelper::addGiftCode(const std::string& code, int active, int gold, int gems, int item, int itemCount,
                            int cardHero, int cardCount, int hero) {
    // The values fill the gift code by position, so their order must match its fields. Any
    // `active` above 0 counts as true.
    GameManager::Instance()->pushGiftCode(
        {code, active > 0, gold, gems, item, itemCount, cardHero, cardCount, hero});
}

void FIRHelper::onLinkHero(int index, const std::string& bossLink, const std::string& heroLink) {
    // The two links change places here: the boss's comes in first, but the records take the hero's
    // first. Both are strings, so the compiler would not notice a mix-up.
    GameManager::Instance()->serviceRecords().setFighterLinks(index, heroLink, bossLink);
}

void FIRHelper::onLinkLevel(int index, const std::string& link) {
    GameManager::Instance()->serviceRecords().setLevelLink(index, link);
}
