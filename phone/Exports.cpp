// Every function that the app's Java layer calls. Each only converts its arguments.

#include <jni.h>

#include <array>

#include "FBHelper/JavaCallbacks.h"
#include "engine/java/jni/JniBackend.h"
#include "phone/Host.h"

using engine::fromJava;

extern "C" {

// The activity's side of the engine; phone/Host.h says what each does.

/// Bits of red, green, blue, alpha, depth and stencil.
JNIEXPORT jintArray JNICALL Java_com_games_activities_GameActivity_surfaceAttributes(JNIEnv* env, jclass) {
    const engine::SurfaceAttributes surface = phone::surfaceAttributes();
    // Java receives bare numbers and can tell them apart only by position, so this order is part
    // of the contract with the activity.
    const std::array<jint, 6> bits{surface.red,   surface.green, surface.blue,
                                   surface.alpha, surface.depth, surface.stencil};
    // On failure JNI returns null and leaves an OutOfMemoryError pending. The copy is then
    // skipped, and the error is thrown in Java once this function returns.
    const jintArray result = env->NewIntArray(bits.size());
    // Copies the numbers into the Java array, so the local one may go out of scope.
    if (result) env->SetIntArrayRegion(result, 0, bits.size(), bits.data());
    return result;
}

// JNI finds a function by its exported name, built from package, class and method with underscores
// for the dots. Renaming any of these on one side alone makes the Java call fail with an
// UnsatisfiedLinkError. The `jclass` argument shows that the method is static in Java.
JNIEXPORT jstring JNICALL Java_com_games_activities_GameActivity_start(JNIEnv* env, jclass activity,
                                                                       jstring assetFolder,
                                                                       jstring dataFolder, jstring language,
                                                                       jstring settings, jint width,
                                                                       jint height) {
    // JNI ties `env` to the current thread and the `activity` reference to this call. Anything
    // meant to outlast the call needs a global reference, and another thread needs its own `env`.
    // The strings are converted here, while both are valid.
    const std::string error = phone::start({.assetFolder = fromJava(env, assetFolder),
                                            .dataFolder = fromJava(env, dataFolder),
                                            .languageCode = fromJava(env, language),
                                            .java = std::make_shared<engine::JniBackend>(env, activity)},
                                           fromJava(env, settings), {width, height});
    // Whatever text the host reports goes back as a Java string; no exception is raised here for a
    // failed start.
    return engine::toJava(env, error);
}

JNIEXPORT void JNICALL Java_com_games_activities_GameActivity_stop(JNIEnv*, jclass) {
    phone::stop();
}

JNIEXPORT jboolean JNICALL Java_com_games_activities_GameActivity_frame(JNIEnv*, jclass, jfloat dt) {
    return phone::frame(dt);
}

JNIEXPORT jboolean JNICALL Java_com_games_activities_GameActivity_advance(JNIEnv*, jclass, jfloat dt) {
    return phone::advance(dt);
}

JNIEXPORT jboolean JNICALL Java_com_games_activities_GameActivity_frameWanted(JNIEnv*, jclass) {
    return phone::frameWanted();
}

JNIEXPORT void JNICALL Java_com_games_activities_GameActivity_draw(JNIEnv*, jclass) {
    phone::draw();
}

JNIEXPORT void JNICALL Java_com_games_activities_GameActivity_resize(JNIEnv*, jclass, jint width,
                                                                     jint height) {
    // The host takes one size, width first. Swapped arguments would still compile, as both are of
    // the same type.
    phone::resize({width, height});
}

JNIEXPORT jboolean JNICALL Java_com_games_activities_GameActivity_surfaceCreated(JNIEnv*, jclass) {
    return phone::surfaceCreated();
}

JNIEXPORT void JNICALL Java_com_games_activities_GameActivity_trimMemory(JNIEnv*, jclass) {
    phone::trimMemory();
}

JNIEXPORT void JNICALL Java_com_games_activities_GameActivity_setInBackground(JNIEnv*, jclass,
                                                                              jboolean inBackground) {
    // A `jboolean` is an unsigned byte, so it is compared with JNI_FALSE: any nonzero value counts
    // as true, where a comparison with JNI_TRUE would accept only 1.
    phone::setInBackground(inBackground != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_games_activities_GameActivity_touch(JNIEnv*, jclass, jint action,
                                                                    jint pointer, jfloat x, jfloat y) {
    // The number becomes an enumerator without a check, so the codes Java sends must equal the
    // values of `TouchAction`. An unknown code would arrive as a value that matches no enumerator.
    phone::touch(phone::TouchAction{action}, pointer, {x, y});
}

JNIEXPORT void JNICALL Java_com_games_activities_GameActivity_pressBack(JNIEnv*, jclass) {
    phone::pressBack();
}

JNIEXPORT jboolean JNICALL Java_com_games_activities_GameActivity_wantsKeyboard(JNIEnv*, jclass) {
    return phone::wantsKeyboard();
}

JNIEXPORT void JNICALL Java_com_games_activities_GameActivity_type(JNIEnv* env, jclass, jstring text) {
    phone::type(fromJava(env, text));
}

JNIEXPORT void JNICALL Java_com_games_activities_GameActivity_backspace(JNIEnv*, jclass) {
    phone::backspace();
}

JNIEXPORT void JNICALL Java_com_games_activities_GameActivity_setKeyboardArea(JNIEnv*, jclass, jint x, jint y,
                                                                              jint width, jint height,
                                                                              jfloat duration) {
    // Position and size travel as four integers in the order x, y, width, height; the duration
    // stays a separate float.
    phone::setKeyboardArea({x, y, width, height}, duration);
}

// Ads.

JNIEXPORT void JNICALL Java_com_games_helper_ads_AdsHelper_enableAds(JNIEnv*, jclass, jint on) {
    // Runs on whichever thread Java calls from, as nothing is queued here. The switch is passed on
    // as an integer, not reduced to true or false.
    callbacks::enableAds(on);
}

// This and the three exports after it have the same shape and differ only in the callback they
// reach. Both numbers pass through unchanged, so their meaning is settled between Java and that
// callback.
JNIEXPORT void JNICALL Java_com_games_helper_ads_AdsHelper_onShowFull(JNIEnv*, jclass, jint type,
                                                                      jint value) {
    callbacks::onShowFull(type, value);
}

JNIEXPORT void JNICALL Java_com_games_helper_ads_AdsHelper_onShowGift(JNIEnv*, jclass, jint type,
                                                                      jint value) {
    callbacks::onShowGift(type, value);
}

JNIEXPORT void JNICALL Java_com_games_helper_ads_AdsHelper_onShowBanner(JNIEnv*, jclass, jint type,
                                                                        jint value) {
    callbacks::onShowBanner(type, value);
}

JNIEXPORT void JNICALL Java_com_games_helper_ads_AdsHelper_onShowNative(JNIEnv*, jclass, jint type,
                                                                        jint value) {
    callbacks::onShowNative(type, value);
}

// The social network.

JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onLogin(JNIEnv* env, jclass, jint status, jstring id,
                                                                 jstring second, jstring name,
                                                                 jstring fourth) {
    // Four strings of one type follow the status, so only their order tells them apart. The name
    // is the third of them here.
    callbacks::onSocialLogin(status, fromJava(env, id), fromJava(env, second), fromJava(env, name),
                             fromJava(env, fourth));
}

JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onGameinvite(JNIEnv* env, jclass, jstring ids) {
    // The ids stay one string; splitting them is left to the callback.
    callbacks::onGameInvite(fromJava(env, ids));
}

JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onGetScores(JNIEnv* env, jclass, jint status,
                                                                     jstring json) {
    // The status goes along with the text, which is not parsed here.
    callbacks::onGetScores(status, fromJava(env, json));
}

JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onSubmitScore(JNIEnv*, jclass, jint score) {
    callbacks::onSubmitScore(score);
}

JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onLike(JNIEnv*, jclass, jboolean liked) {
    callbacks::onLike(liked != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onAppinvite(JNIEnv*, jclass, jboolean sent) {
    callbacks::onAppInvite(sent != JNI_FALSE);
}

// The string is dropped, and the callback learns only that a challenge came. The parameter stays
// because it belongs to the Java declaration: the exported name does not encode argument types, so
// a mismatch would not be noticed when the library is linked.
JNIEXPORT void JNICALL Java_com_games_helper_fb_FBHelper_onGameChallenge(JNIEnv*, jclass, jstring) {
    callbacks::onGameChallenge();
}

// Remote configuration.

JNIEXPORT void JNICALL Java_com_games_helper_fir_FIRDatabaseHelper_onConfigAds(
    JNIEnv* env, jclass, jstring moreGames, jstring networks, jstring opponents, jlong videosPerDay,
    jlong videoSpacing, jlong unused, jlong fullSpacing, jlong version, jlong spareStored, jlong spare,
    jstring spareText, jlong online) {
    // Seven of the numbers travel together in a braced list, while `online` stays outside it and
    // follows the text. The list is matched by position, so a number added or moved in Java has to
    // be moved here and in the receiving type too. The braces at least make the compiler refuse a
    // field too narrow for a `jlong`.
    callbacks::onConfigAds(fromJava(env, moreGames), fromJava(env, networks), fromJava(env, opponents),
                           {videosPerDay, videoSpacing, unused, fullSpacing, version, spareStored, spare},
                           fromJava(env, spareText), online);
}

// The lower-case c in the name copies the Java method's spelling. JNI names are case-sensitive, so
// tidying it on this side alone would break the call.
JNIEXPORT void JNICALL Java_com_games_helper_fir_FIRDatabaseHelper_onconfigPlay(JNIEnv*, jclass,
                                                                                jlong hpDivisor,
                                                                                jlong defenseDivisor,
                                                                                jlong fireTime, jlong hp,
                                                                                jlong defense, jlong attack) {
    // Six numbers of one type, listed in the order of the parameters; exchanging two would compile
    // and silently change the settings.
    callbacks::onConfigPlay({hpDivisor, defenseDivisor, fireTime, hp, defense, attack});
}

JNIEXPORT void JNICALL Java_com_games_helper_fir_FIRDatabaseHelper_addGiftCode(
    JNIEnv* env, jclass, jstring code, jlong active, jlong gold, jlong gems, jlong item, jlong itemCount,
    jlong cardHero, jlong cardCount, jlong hero) {
    // Each call hands over one code. The text goes separately, and the eight numbers keep Java's
    // order, with each count directly after what it counts: `item` then `itemCount`, `cardHero`
    // then `cardCount`.
    callbacks::addGiftCode(fromJava(env, code),
                           {active, gold, gems, item, itemCount, cardHero, cardCount, hero});
}

JNIEXPORT void JNICALL Java_com_games_helper_fir_FIRDatabaseHelper_ongetlinkHero(JNIEnv* env, jclass,
                                                                                 jint index, jstring boss,
                                                                                 jstring hero) {
    // The boss string comes before the hero string, and the index is passed on without a range
    // check.
    callbacks::onLinkHero(index, fromJava(env, boss), fromJava(env, hero));
}

JNIEXPORT void JNICALL Java_com_games_helper_fir_FIRDatabaseHelper_ongetlinkLevel(JNIEnv* env, jclass,
                                                                                  jint index, jstring link) {
    callbacks::onLinkLevel(index, fromJava(env, link));
}

JNIEXPORT void JNICALL Java_com_games_helper_fir_FIRDatabaseHelper_onEvent(JNIEnv*, jclass, jstring, jstring,
                                                                           jstring, jstring, jstring,
                                                                           jstring) {
    // None of the six strings is converted; the callback is told only that the call was made.
    callbacks::onEvent();
}

// The device and the games service.

JNIEXPORT void JNICALL Java_com_games_helper_game_GameHelper_onChangeNetwork(JNIEnv*, jclass, jint type) {
    callbacks::onChangeNetwork(type);
}

JNIEXPORT void JNICALL Java_com_games_helper_game_GameHelper_setTimeSubmit(JNIEnv*, jclass, jlong) {
    // The number from Java is not passed on, so the callback cannot depend on it.
    callbacks::setTimeSubmit();
}

JNIEXPORT void JNICALL Java_com_games_helper_game_GGHelper_onLogin(JNIEnv* env, jclass, jint status,
                                                                   jstring id, jstring second, jstring third,
                                                                   jstring name) {
    // Takes a status and four strings like the social login, but here the name is the last string
    // instead of the third. Copying the argument list from one to the other would mix up the
    // fields without a compile error.
    callbacks::onGamesLogin(status, fromJava(env, id), fromJava(env, second), fromJava(env, third),
                            fromJava(env, name));
}

}  // extern "C"
