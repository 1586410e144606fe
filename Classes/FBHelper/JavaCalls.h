/*
 * Describes the Java side of the bridge as constants: a class path, a method name and a JNI
 * descriptor for each call. The C++ constant names are for callers, while the strings are what the
 * Java lookup has to match exactly. Because each Java class has its own namespace and its own
 * kClass, short names such as kLogin can repeat. The sound methods are also bundled for the
 * engine's audio, and kAll gathers the constants of every namespace into one array. A method added
 * here has to be added to kAll by hand.
 */
#pragma once

#include <array>

#include "engine/audio/JavaAudio.h"
#include "engine/java/Java.h"

/// Every static method that the game calls in the app's Java layer, a namespace for each class.
namespace calls {

using engine::JavaMethod;

namespace ads {
// JNI writes class paths with slashes instead of dots. Moving or renaming the Java class means
// changing this string, and a mismatch shows up only at run time.
inline constexpr char kClass[] = "com/games/helper/ads/AdsHelper";
// Eleven strings and no result, the same number as ServiceSettings::adTexts holds. The sixth
// parameter type is split between two literals, which the compiler joins, so no separator may be
// put at the break.
constexpr JavaMethod kInit{
    kClass, "init",
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
    "String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
constexpr JavaMethod kLoadFullIfNeed{kClass, "loadFullIfNeed", "(I)V"};
constexpr JavaMethod kLoadGiftIfNeed{kClass, "loadGiftIfNeed", "(I)V"};
// In a descriptor the parentheses hold the parameter types and the result follows: this one takes
// an int (I) and returns a boolean (Z). V stands for no result.
constexpr JavaMethod kHasFull{kClass, "hasFull", "(I)Z"};
constexpr JavaMethod kHasGift{kClass, "hasGift", "(I)Z"};
// An int followed by a boolean. Arguments must be passed in exactly this order and with these
// types, since the descriptor is plain text that the C++ compiler does not check.
constexpr JavaMethod kShowAdFull{kClass, "showAdFull", "(IZ)V"};
constexpr JavaMethod kShowGift{kClass, "showGift", "(I)V"};
constexpr JavaMethod kShowBanner{kClass, "showBanner", "(I)V"};
constexpr JavaMethod kHideBanner{kClass, "hideBanner", "()V"};
constexpr JavaMethod kLoadNativeIfNeed{kClass, "loadNativeIfNeed", "(I)V"};
constexpr JavaMethod kIsGiftForShow{kClass, "isGiftForShow", "()Z"};
// The odd capitals belong to the Java method's name. Lookup is case-sensitive, so tidying the
// string here alone would make it fail.
constexpr JavaMethod kIsShowBanner{kClass, "isSHowbanner", "()Z"};
constexpr JavaMethod kGetHeightBanner{kClass, "getHeightBanner", "()I"};
// Takes two ints, unlike the other show methods here, which start with one.
constexpr JavaMethod kShowNative{kClass, "showNative", "(II)V"};
constexpr JavaMethod kHideNative{kClass, "hideNative", "()V"};
}  // namespace ads

namespace social {
// The same short name as in the other namespaces but a separate array; being inline, it is one
// object shared by every source file that includes this header.
inline constexpr char kClass[] = "com/games/helper/fb/FBHelper";
constexpr JavaMethod kLogin{kClass, "login", "()V"};
constexpr JavaMethod kGameInvite{kClass, "gameInvite", "()V"};
constexpr JavaMethod kLogEvent{kClass, "logEvent", "(Ljava/lang/String;)V"};
constexpr JavaMethod kIsLogin{kClass, "isLogin", "()Z"};
constexpr JavaMethod kAppInvite{kClass, "appInvite", "()V"};
constexpr JavaMethod kGameChallenge{kClass, "gameChallenge", "(Ljava/lang/String;Ljava/lang/String;I)V"};
constexpr JavaMethod kGetScores{kClass, "getScores", "()V"};
constexpr JavaMethod kSubmitScore{kClass, "submitScore", "(I)V"};
// The boolean comes before the string, and the Java name is likeFB, not the constant's name.
constexpr JavaMethod kLike{kClass, "likeFB", "(ZLjava/lang/String;)V"};
constexpr JavaMethod kLogViewContent{kClass, "logViewContent",
                                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
}  // namespace social

namespace remote {
inline constexpr char kClass[] = "com/games/helper/fir/FIRDatabaseHelper";
constexpr JavaMethod kGetConfigAds{kClass, "getConfigAds", "()V"};
constexpr JavaMethod kGetGiftCode{kClass, "getGiftCode", "()V"};
constexpr JavaMethod kGetEventData{kClass, "getEventData", "()V"};
}  // namespace remote

namespace analytics {
inline constexpr char kClass[] = "com/games/helper/fir/FIRLogHelper";
// Java overloads logEvent, so three constants share one method name and only the descriptor tells
// them apart: a string with an int here, then two strings, then three.
constexpr JavaMethod kLogNumber{kClass, "logEvent", "(Ljava/lang/String;I)V"};
constexpr JavaMethod kLogText{kClass, "logEvent", "(Ljava/lang/String;Ljava/lang/String;)V"};
constexpr JavaMethod kLogTwoTexts{kClass, "logEvent",
                                  "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
// Overloaded as well: two strings here, three in kSelectContentWithId. Copying the wrong
// descriptor would select the other overload without any lookup error.
constexpr JavaMethod kSelectContent{kClass, "logEventSelectContent",
                                    "(Ljava/lang/String;Ljava/lang/String;)V"};
constexpr JavaMethod kSelectContentWithId{kClass, "logEventSelectContent",
                                          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
}  // namespace analytics

namespace device {
inline constexpr char kClass[] = "com/games/helper/game/GameHelper";
constexpr JavaMethod kOpenWeb{kClass, "openWeb", "(Ljava/lang/String;)V"};
constexpr JavaMethod kRate{kClass, "rate", "()V"};
constexpr JavaMethod kShareApp{kClass, "shareApp", "()V"};
constexpr JavaMethod kGetPushId{kClass, "getGCMID", "()Ljava/lang/String;"};
constexpr JavaMethod kGotoStore{kClass, "gotoStore", "(Ljava/lang/String;)V"};
constexpr JavaMethod kCallPhone{kClass, "callPhone", "(Ljava/lang/String;)V"};
constexpr JavaMethod kShareImg{kClass, "shareImg", "(Ljava/lang/String;Ljava/lang/String;)V"};
// Both install checks take one string and return a boolean; just the method name separates them.
constexpr JavaMethod kCheckInstallStep1{kClass, "checkInstallStep1", "(Ljava/lang/String;)Z"};
constexpr JavaMethod kCheckInstallStep2{kClass, "checkInstallStep2", "(Ljava/lang/String;)Z"};
// Here [B is a byte array, followed by an int, a string and two ints. The overload below drops the
// array and the first int and starts with the string.
constexpr JavaMethod kResizeBytes{kClass, "reSizeImg", "([BILjava/lang/String;II)V"};
constexpr JavaMethod kResizeFile{kClass, "reSizeImg", "(Ljava/lang/String;II)V"};
}  // namespace device

namespace games {
inline constexpr char kClass[] = "com/games/helper/game/GGHelper";
constexpr JavaMethod kLogin{kClass, "login", "()V"};
// Unlike the method of the same name in the social namespace, which takes the score alone, this
// one needs a string after the int.
constexpr JavaMethod kSubmitScore{kClass, "submitScore", "(ILjava/lang/String;)V"};
constexpr JavaMethod kShowLeaderBoard{kClass, "showLeaderBoard", "(Ljava/lang/String;)V"};
}  // namespace games

namespace activity {
inline constexpr char kClass[] = "com/games/activities/GameActivity";
constexpr JavaMethod kGetDeviceId{kClass, "getDeviceId", "()Ljava/lang/String;"};
}  // namespace activity

/// The app's own player, which the phone's sound hands everything to.
namespace sound {
inline constexpr char kClass[] = "com/games/helper/sound/SoundHelper";
constexpr JavaMethod kPreloadMusic{kClass, "preloadMusic", "(Ljava/lang/String;)V"};
// A string and a boolean; preloadMusic takes the string alone.
constexpr JavaMethod kPlayMusic{kClass, "playMusic", "(Ljava/lang/String;Z)V"};
constexpr JavaMethod kStopMusic{kClass, "stopMusic", "()V"};
constexpr JavaMethod kPauseMusic{kClass, "pauseMusic", "()V"};
constexpr JavaMethod kResumeMusic{kClass, "resumeMusic", "()V"};
constexpr JavaMethod kSetMusicVolume{kClass, "setMusicVolume", "(F)V"};
// The leading int is also the sole argument of stopEffect. After it come a string, a boolean and a
// float (F).
constexpr JavaMethod kPlayEffect{kClass, "playEffect", "(ILjava/lang/String;ZF)V"};
constexpr JavaMethod kStopEffect{kClass, "stopEffect", "(I)V"};
constexpr JavaMethod kStopAllEffects{kClass, "stopAllEffects", "()V"};
constexpr JavaMethod kSetEffectsVolume{kClass, "setEffectsVolume", "(F)V"};
constexpr JavaMethod kPauseAll{kClass, "pauseAll", "()V"};
// Resuming takes a boolean, although pauseAll takes nothing, so the two cannot be called in the
// same way.
constexpr JavaMethod kResumeAll{kClass, "resumeAll", "(Z)V"};

// Filled by position. Every entry has the type JavaMethod, so exchanging two of them, such as
// kPauseMusic and kResumeMusic, would compile and call the wrong Java method. Keep the order of
// engine::JavaSoundMethods.
constexpr engine::JavaSoundMethods kMethods{kPreloadMusic,   kPlayMusic,        kStopMusic,  kPauseMusic,
                                            kResumeMusic,    kSetMusicVolume,   kPlayEffect, kStopEffect,
                                            kStopAllEffects, kSetEffectsVolume, kPauseAll,   kResumeAll};
}  // namespace sound

// The array's length is deduced from the list, which now has 60 entries, so it need not be updated
// when one is added. Nothing ties the list to the constants above: one that is left out still
// compiles and can still be called, but code that walks kAll will not see it.
inline constexpr std::array kAll{ads::kInit,
                                 ads::kLoadFullIfNeed,
                                 ads::kLoadGiftIfNeed,
                                 ads::kHasFull,
                                 ads::kHasGift,
                                 ads::kShowAdFull,
                                 ads::kShowGift,
                                 ads::kShowBanner,
                                 ads::kHideBanner,
                                 ads::kLoadNativeIfNeed,
                                 ads::kIsGiftForShow,
                                 ads::kIsShowBanner,
                                 ads::kGetHeightBanner,
                                 ads::kShowNative,
                                 ads::kHideNative,
                                 social::kLogin,
                                 social::kGameInvite,
                                 social::kLogEvent,
                                 social::kIsLogin,
                                 social::kAppInvite,
                                 social::kGameChallenge,
                                 social::kGetScores,
                                 social::kSubmitScore,
                                 social::kLike,
                                 social::kLogViewContent,
                                 remote::kGetConfigAds,
                                 remote::kGetGiftCode,
                                 remote::kGetEventData,
                                 analytics::kLogNumber,
                                 analytics::kLogText,
                                 analytics::kLogTwoTexts,
                                 analytics::kSelectContent,
                                 analytics::kSelectContentWithId,
                                 device::kOpenWeb,
                                 device::kRate,
                                 device::kShareApp,
                                 device::kGetPushId,
                                 device::kGotoStore,
                                 device::kCallPhone,
                                 device::kShareImg,
                                 device::kCheckInstallStep1,
                                 device::kCheckInstallStep2,
                                 device::kResizeBytes,
                                 device::kResizeFile,
                                 games::kLogin,
                                 games::kSubmitScore,
                                 games::kShowLeaderBoard,
                                 activity::kGetDeviceId,
                                 sound::kPreloadMusic,
                                 sound::kPlayMusic,
                                 sound::kStopMusic,
                                 sound::kPauseMusic,
                                 sound::kResumeMusic,
                                 sound::kSetMusicVolume,
                                 sound::kPlayEffect,
                                 sound::kStopEffect,
                                 sound::kStopAllEffects,
                                 sound::kSetEffectsVolume,
                                 sound::kPauseAll,
                                 sound::kResumeAll};

}  // namespace calls
