#pragma once

#include <array>
#include <cstdint>
#include <string>

/// What the Java layer tells the game, with its arguments as Java orders them. Any thread: each call
/// writes a debug line and leaves the rest to the game thread.
namespace callbacks {

/// Only its low 32 bits count.
using Long = std::int64_t;
using Text = const std::string&;

void enableAds(int on);
void onShowFull(int type, int value);
void onShowGift(int type, int value);
void onShowBanner(int type, int value);
void onShowNative(int type, int value);

void onSocialLogin(int status, Text accountId, Text second, Text displayName, Text fourth);
void onGameInvite(Text ids);
void onGetScores(int status, Text json);
void onSubmitScore(int score);
void onLike(bool liked);
void onAppInvite(bool sent);
void onGameChallenge();

/// `numbers`: videos a day, video spacing, unused, full-screen spacing, app version, and two spares.
void onConfigAds(Text moreGamesLink, Text networks, Text opponentsLink, const std::array<Long, 7>& numbers,
                 Text spareText, Long onlineSwitch);
/// In the order of `FIRHelper::onconfigPlay`.
void onConfigPlay(const std::array<Long, 6>& numbers);
/// `numbers`: active, gold, gems, item, item count, card hero, card count, hero.
void addGiftCode(Text code, const std::array<Long, 8>& numbers);
void onLinkHero(int index, Text bossLink, Text heroLink);
void onLinkLevel(int index, Text link);
void onEvent();

void onChangeNetwork(int type);
void setTimeSubmit();
void onGamesLogin(int status, Text accountId, Text second, Text third, Text displayName);

}  // namespace callbacks
