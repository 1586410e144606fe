/*
 * Names the entries of the key-value store that holds the player's state, settings and remote
 * configuration. Single values have plain constants, while values kept once per item, hero, level
 * or boss have functions that append a number to a prefix. Wallet and Tuning use the same name to
 * read and to write, so the two sides cannot drift apart. The keys share no common prefix, so a
 * search by prefix does not find them all.
 */
#pragma once

#include <string>

#include "Model/GameTypes.h"

/// Every fixed key of the saved state. Installed games carry these from one version to the next, so none may
/// be renamed. Achievements and missions name their own keys in their configuration files.
namespace keys {

// Currencies and heroes.
constexpr char kGold[] = "mem_mgold";
constexpr char kGems[] = "mem_mgems";
constexpr char kWins[] = "mem_p_win";
constexpr char kLosses[] = "mem_p_lose";
constexpr char kCurrentHero[] = "mem_currHero";
// The number in the key is the enum's own value, so renumbering BattleItem would hand one item's
// saved count to another. The id is not checked here; Wallet::addItems does that before it writes.
inline std::string item(BattleItem id) {
    return "mem_item_" + std::to_string(static_cast<int>(id));
}
// The index goes in unchanged, so hero 0 has "mem_card_0", unlike heroUrl, which adds 1. The range
// is left to the caller, as in Wallet::addCards.
inline std::string cards(int hero) {
    return "mem_card_" + std::to_string(hero);
}
inline std::string heroLock(int hero) {
    return "mem_status_lock_" + std::to_string(hero);
}
inline std::string heroLevel(int hero) {
    return "mem_level_hero_" + std::to_string(hero);
}
inline std::string heroRank(int hero) {
    return "mem_rank_hero_" + std::to_string(hero);
}
constexpr char kVideosToUnlockHero[] = "mem_view_video_ul1";

// The player's progress.
constexpr char kPlayerLevel[] = "mem_levelp";
constexpr char kExperience[] = "mem_xpp";
constexpr char kMana[] = "mem_mama";
constexpr char kManaClock[] = "key_save_last_second";
constexpr char kUnlockedLevel[] = "mem_level_unlock";
// No underscore stands before the number: level 3 gives "mem_star_level3".
inline std::string levelStars(int level) {
    return "mem_star_level" + std::to_string(level);
}

// Day to day.
constexpr char kDailyGiftStep[] = "mem_curr_dai";
constexpr char kDailyGiftDate[] = "mem_datedailygift";
constexpr char kOnlineGiftStep[] = "mem_curr_onl";
constexpr char kOnlineGiftSeconds[] = "mem_counttimeOnline";
constexpr char kWheelTurns[] = "mem_my_spin";
constexpr char kWheelDate[] = "save_times_spin";
constexpr char kRatingWanted[] = "key_show_rate";
constexpr char kRatingWins[] = "key_count_show_rate";
constexpr char kRedeemedCodes[] = "save_gift_code_rcv";
constexpr char kBotUserIndex[] = "mem_idx_user_c";
constexpr char kMissionDate[] = "time_get_daily_mission";
constexpr char kMissionsToday[] = "key_mission_today";

// Login.
constexpr char kUserName[] = "mPlayeruserName";
constexpr char kDisplayName[] = "mPlayeruserfullName";
constexpr char kLoginType[] = "mPlayertypeLogin";
constexpr char kLoginState[] = "mPlayerstateLogin";
constexpr char kPassword[] = "mPlayerpass";
constexpr char kServerHost[] = "memipsc";

// Sound.
constexpr char kMusicVolume[] = "mem_valueMusic";
constexpr char kEffectsVolume[] = "mem_valueEff";
constexpr char kMusicOn[] = "setting_music";
constexpr char kEffectsOn[] = "setting_sound";
constexpr char kMuted[] = "app_mute_sound";

// Tutorials.
constexpr char kTutorialFirst[] = "show_tut_first";
constexpr char kTutorialMap[] = "show_tut_click_tut";
constexpr char kTutorialHero[] = "show_tut_click_hero";
constexpr char kTutorialLevelUp[] = "show_tut_up_lv";
constexpr char kTutorialCloseResult[] = "show_TutClose_PopResult";
constexpr char kTutorialBattle[] = "show_tut_play";

// Ads.
constexpr char kVideoInterval[] = "deltatimeshowgift";
constexpr char kFullAdInterval[] = "deltatimeshowfull";
constexpr char kFullAdOrder[] = "idxShowFull";
constexpr char kVideoOrder[] = "idxShowGift";
constexpr char kNativeAdOrder[] = "idxShowNative";
constexpr char kVideosLeft[] = "countAdsShowwithdate";
constexpr char kVideosDate[] = "sadsshow";
constexpr char kVideoQuota[] = "totalAdsShowwithdate";
// Differs from kDailyGiftDate only in lacking "mem_", so the two are separate entries.
constexpr char kAdGiftDate[] = "datedailygift";

// Remote configuration. The address keys count from 1, but take the usual index from 0.
constexpr char kAppVersion[] = "key_version_app";
constexpr char kMoreGamesLink[] = "link_more_game";
constexpr char kRemoteSgc[] = "mem_s_g_c";
constexpr char kOnlinePlayState[] = "mem_statePlayonline";
constexpr char kOpponentsUrl[] = "mem_linkdata";
// Hero 0 gives "mem_url_hero_1". The 1LL makes the sum a long long, so even the largest int does
// not overflow.
inline std::string heroUrl(int hero) {
    return "mem_url_hero_" + std::to_string(hero + 1LL);
}
inline std::string bossUrl(int boss) {
    return "mem_url_boss_" + std::to_string(boss + 1LL);
}
// Level 0 is "mem_url_level_1" here but "mem_star_level0" in levelStars, so the numbers in the two
// keys must not be mixed up.
inline std::string levelUrl(int level) {
    return "mem_url_level_" + std::to_string(level + 1LL);
}
// This key and the five after it are paired with Tuning's members in the kFields table of
// Tuning.cpp; another such key needs a row there to be loaded and saved.
constexpr char kDefenseDivisor[] = "mem_play_subDe";
constexpr char kHpDivisor[] = "mem_play_subblood";
constexpr char kBossFireTime[] = "mem_play_tboss_fire";
constexpr char kHpMultiplier[] = "mem_k_blood";
constexpr char kDefenseMultiplier[] = "mem_k_de";
constexpr char kAttackMultiplier[] = "mem_k_att";

// Social network and promoted apps.
constexpr char kInvitedFriends[] = "listidfbinvited";
constexpr char kBestScoreSent[] = "maxscorep";
constexpr char kPromotedApps1[] = "listurlSchemesstate1";
constexpr char kPromotedApps2[] = "listurlSchemesstate2";

}  // namespace keys
