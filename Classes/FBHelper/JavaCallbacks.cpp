/*
 * Carries news from the Java layer to the game's helpers. A callback fits its arguments to what
 * the helper takes and gives handOver a closure, which is logged on the calling thread and then
 * passed to engine::runOnGameThread. Helpers are reached only inside those closures, so a callback
 * must not count on its effect being visible when it returns. Text arguments are references, but a
 * copying capture stores the string itself, which lets the closure outlive the call.
 */
#include "FBHelper/JavaCallbacks.h"

#include <algorithm>

#include "FBHelper/AdvHelper.h"
#include "FBHelper/FBHelper.h"
#include "FBHelper/FIRHelper.h"
#include "FBHelper/GameHelper.h"
#include "engine/core/GameThread.h"
#include "engine/core/Log.h"

namespace callbacks {
namespace {

// An empty std::function tests false, so a callback without work leaves just its log line.
void handOver(const char* line, std::function<void()> work = nullptr) {
    engine::log("%s", line);
    if (work) engine::runOnGameThread(std::move(work));
}

// Keeps the value modulo 2 to the 32nd, read as signed: 4294967301 becomes 5 and 4294967295
// becomes -1.
int lowBits(Long value) {
    return static_cast<std::int32_t>(value);
}

template <std::size_t Count>
std::array<int, Count> lowBits(const std::array<Long, Count>& values) {
    std::array<int, Count> ints{};
    // lowBits is overloaded, so its bare name cannot be handed to transform; the lambda's Long
    // argument picks the version for a single value.
    std::ranges::transform(values, ints.begin(), [](Long value) { return lowBits(value); });
    return ints;
}

}  // namespace

void enableAds(int on) {
    // Just 1 turns ads on; 0, 2 and -1 all turn them off.
    handOver("Adv: _enableAds", [=] { AdvHelper::enableAds(on == 1); });
}
void onShowFull(int type, int value) {
    handOver("Adv: onShowFull", [=] { AdvHelper::onShowFull(AdEvent{type}, value); });
}
void onShowGift(int type, int value) {
    handOver("Adv: onShowGift", [=] { AdvHelper::onShowGift(AdEvent{type}, value); });
}
void onShowBanner(int type, int value) {
    handOver("Adv: onShowBanner", [=] { AdvHelper::onShowBanner(type, value); });
}
void onShowNative(int type, int value) {
    handOver("Adv: onShowNative", [=] { AdvHelper::onShowNative(type, value); });
}

void onSocialLogin(int status, Text accountId, Text second, Text displayName, Text fourth) {
    handOver("FaceBookCallback: _onLoginFb",
             [=] { FBHelper::getInstance()->onLogin(status, accountId, second, displayName, fourth); });
}

void onGameInvite(Text ids) {
    handOver("FaceBookCallback: onGameinvite", [=] { FBHelper::getInstance()->onGameInvite(ids); });
}
void onGetScores(int status, Text json) {
    handOver("FaceBookCallback: _onGetLeaderboard",
             [=] { FBHelper::getInstance()->onGetScores(status, json); });
}
void onSubmitScore(int score) {
    handOver("FaceBookCallback: _onSubmitScore", [=] { FBHelper::getInstance()->onSubmitScore(score); });
}
void onLike(bool liked) {
    handOver("FaceBookCallback: onLikeFB", [=] { FBHelper::getInstance()->onLikeFB(liked); });
}
void onAppInvite(bool sent) {
    handOver("FaceBookCallback: onAppinvite", [=] { FBHelper::getInstance()->onAppInvite(sent); });
}
void onGameChallenge() {
    handOver("FaceBookCallback: onGameChallenge");
}

void onConfigAds(Text moreGamesLink, Text networks, Text opponentsLink, const std::array<Long, 7>& numbers,
                 Text spareText, Long onlineSwitch) {
    // The names bind by position: numbers[3] becomes fullSpacing. A new order on the Java side has
    // to be matched here, and the compiler cannot notice a mismatch between integers.
    const auto [videosPerDay, videoSpacing, unused, fullSpacing, version, spareStored, spare] =
        lowBits(numbers);
    const FIRHelper::AdConfig config{moreGamesLink, networks, opponentsLink, videosPerDay,
                                     videoSpacing,  unused,   fullSpacing,   version,
                                     spareStored,   spare,    spareText,     lowBits(onlineSwitch)};
    handOver("FIR: onConfigAds", [config] { FIRHelper::getInstance()->onConfigAds(config); });
}

void onConfigPlay(const std::array<Long, 6>& numbers) {
    // The narrowed array is made on the calling thread and owned by the closure, which therefore
    // never refers back to numbers.
    handOver("FIR: onconfigPlay", [n = lowBits(numbers)] {
        FIRHelper::getInstance()->onconfigPlay(n[0], n[1], n[2], n[3], n[4], n[5]);
    });
}

void addGiftCode(Text code, const std::array<Long, 8>& numbers) {
    handOver("FIR: addGiftCode", [code, n = lowBits(numbers)] {
        FIRHelper::getInstance()->addGiftCode(code, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]);
    });
}

void onLinkHero(int index, Text bossLink, Text heroLink) {
    handOver("FIR: ongetlinkHero", [=] { FIRHelper::getInstance()->onLinkHero(index, bossLink, heroLink); });
}
void onLinkLevel(int index, Text link) {
    handOver("FIR: ongetlinkLevel", [=] { FIRHelper::getInstance()->onLinkLevel(index, link); });
}
void onEvent() {
    handOver("FIR: onEvent", [] { FIRHelper::getInstance()->onEvent(); });
}

void onChangeNetwork(int type) {
    handOver("METHOD_GAME: onChangeNetwork", [=] { GameHelper::onChangeNetwork(type); });
}
void setTimeSubmit() {
    // Passes no work, so nothing reaches the game thread.
    handOver("Adv: _setTimeSubmit");
}

void onGamesLogin(int status, Text accountId, Text second, Text third, Text displayName) {
    // The display name arrives last but goes to onLoginGG fourth, ahead of third. Both are
    // strings, so swapping them would still compile.
    handOver("METHOD_GG: onLogin",
             [=] { GameHelper::onLoginGG(status, accountId, second, displayName, third); });
}

}  // namespace callbacks
