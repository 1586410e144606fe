/*
 * Runs the Java bridge, and then the built game library, against a real JVM inside the test
 * process. The fixture's bridge calls static methods of a Java test class, which notes each call
 * as a line of text; takeCalls fetches those lines and empties the list. Log lines are gathered in
 * the fixture, while the JVM's own complaints go to a global, because its print hook carries no
 * context. The tests share one JVM, made on first use and destroyed after the last of them.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <cstdarg>
#include <cstdlib>
#include <thread>

#include "FBHelper/JavaCalls.h"
#include "Model/StoreKeys.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"
#include "engine/java/jni/JniBackend.h"
#include "support/TempFolder.h"

using namespace engine;
using namespace testing;

namespace {

constexpr char kCalls[] = "com/games/Calls";
constexpr char kGivesText[] = "()Ljava/lang/String;";
// It lies beyond the first 65536 code points, so it takes four bytes in UTF-8 but a pair of units
// in Java's UTF-16. JNI's own modified UTF-8 spells such a character differently, which makes it a
// good probe for text conversion.
constexpr char kBird[] = "\U0001F426";

/// What the JVM has printed, which is where -Xcheck:jni complains.
std::string complaints;

// Stands in for the JVM's vfprintf, so everything printed that way is gathered, whichever stream
// it was meant for. A message longer than 1023 characters is cut. It is echoed to stdout as well,
// to be seen even if the process dies before the fixture looks.
jint JNICALL collectComplaint(FILE*, const char* pattern, va_list arguments) {
    std::array<char, 1024> line{};
    std::vsnprintf(line.data(), line.size(), pattern, arguments);
    complaints += line.data();
    return std::fputs(line.data(), stdout);
}

/// The library that the journeys load: this build's, or the one that CORVATIDE_LIBRARY names, such as a
/// library built by another compiler for the phone.
std::string library() {
    const char* named = std::getenv("CORVATIDE_LIBRARY");
    return named && *named ? named : CORVATIDE_BUILD_DIR "/libcorvatide.so";
}

/// A process can start only one JVM, ever.
JNIEnv* jvm() {
    // The environment belongs to the thread that first gets here, and other threads may not use
    // it.
    static JNIEnv* const env = [] {
        std::string check = "-Xcheck:jni";
        std::string classes = "-Djava.class.path=" CORVATIDE_TEST_JAR;
        std::string printer = "vfprintf";
        // JavaVMOption wants pointers to writable characters, hence the named strings, which live
        // until the JVM has been created.
        std::array<JavaVMOption, 3> options{
            {{printer.data(), reinterpret_cast<void*>(&collectComplaint)}, {check.data()}, {classes.data()}}};
        JavaVMInitArgs arguments{JNI_VERSION_1_6, options.size(), options.data(), JNI_FALSE};
        JavaVM* vm = nullptr;
        void* made = nullptr;
        if (JNI_CreateJavaVM(&vm, &made, &arguments) != JNI_OK) std::abort();
        return static_cast<JNIEnv*>(made);
    }();
    return env;
}

class JvmTest : public Test {
protected:
    JvmTest() {
        // The sink is set before the first call, so that a failure of that call is gathered too.
        setLogSink([this](std::string_view, std::string_view line) { logged.emplace_back(line); });
        // Drops whatever an earlier test left in the Java class, which outlives each fixture.
        takeCalls();
    }
    /// Left running, the JVM's own threads would race with the process's exit.
    static void TearDownTestSuite() {
        // After this the pointer that jvm() keeps is dead and no second JVM can be started, so
        // tests that need one belong in this suite.
        JavaVM* vm = nullptr;
        jvm()->GetJavaVM(&vm);
        vm->DestroyJavaVM();
    }
    ~JvmTest() override {
        // The sink holds a pointer to this fixture and must be gone before the fixture is.
        setLogSink({});
        EXPECT_FALSE(jvm()->ExceptionCheck());
        // Emptied while it is compared, so that one test's complaints are not counted against the
        // next.
        EXPECT_EQ(std::exchange(complaints, {}), "");
    }

    std::string takeCalls() const { return bridge.call<std::string>({kCalls, "take", kGivesText}); }

    const Java bridge{std::make_shared<JniBackend>(jvm(), jvm()->FindClass(kCalls))};
    std::vector<std::string> logged;
};

// Makes one argument for each parameter of a JNI descriptor. For (Ljava/lang/String;I)V it gives
// "text" and -7: the L jumps to the semicolon, so that letters of a class name are not taken for
// types. An array of bytes is recognised by its B, as the bracket before it matches nothing. The
// descriptor must have its closing bracket, which ends the loop.
std::vector<JavaValue> argumentsFor(std::string_view descriptor) {
    std::vector<JavaValue> arguments;
    for (std::size_t i = 1; descriptor[i] != ')'; ++i) {
        if (descriptor[i] == 'I') arguments.emplace_back(-7);
        if (descriptor[i] == 'Z') arguments.emplace_back(true);
        if (descriptor[i] == 'F') arguments.emplace_back(0.5F);
        if (descriptor[i] == 'B') arguments.emplace_back(JavaBytes{1, 255});
        if (descriptor[i] == 'L') {
            arguments.emplace_back("text");
            i = descriptor.find(';', i);
        }
    }
    return arguments;
}

TEST_F(JvmTest, EveryMethodIsFoundWithItsDescriptor) {
    // JNI finds a method by name and descriptor together, so a slip in either would leave a line
    // in the log and no call in the Java class.
    for (const JavaMethod& method : calls::kAll) {
        bridge.invoke(method, argumentsFor(method.descriptor));
        EXPECT_THAT(takeCalls(), StartsWith(std::string("main: ") + method.name + '['));
    }
    EXPECT_THAT(logged, IsEmpty());

    bridge.invoke(calls::device::kResizeBytes, argumentsFor(calls::device::kResizeBytes.descriptor));
    // Java's bytes are signed, so the 255 that was sent is printed as -1.
    EXPECT_EQ(takeCalls(), "main: reSizeImg[[1, -1], -7, text, -7, -7]\n");
    // True and 50 differ from the false and 0 that a failed call gives, so these results must
    // really have come from Java.
    EXPECT_TRUE(bridge.call<bool>(calls::ads::kHasGift, {0}));
    EXPECT_EQ(bridge.call<int>(calls::ads::kGetHeightBanner), 50);
}

TEST_F(JvmTest, TextSurvivesBothWays) {
    const JavaMethod echo{kCalls, "echo", "(Ljava/lang/String;)Ljava/lang/String;"};
    // The length is spelled out because the text holds a zero character, where a plain literal
    // would end: one byte each for Q and u, three for the accented letter, one for the zero. With
    // the bird that is 10 bytes but 5 code points.
    const std::string text = std::string("Quạ\0", 6) + kBird;
    EXPECT_EQ(bridge.call<int>({kCalls, "codePoints", "(Ljava/lang/String;)I"}, {text}), 5);
    EXPECT_EQ(bridge.call<std::string>(echo, {text}), text);
    EXPECT_EQ(bridge.call<std::string>(echo, {""}), "");
    // FF can't occur in UTF-8, so the replacement character takes its place and the rest of the
    // text is kept.
    EXPECT_EQ(bridge.call<std::string>(echo, {"a\xFF"}), "a\uFFFD");
    EXPECT_EQ(bridge.call<std::string>({kCalls, "halfACharacter", kGivesText}), "a\uFFFD");
    EXPECT_EQ(bridge.call<std::string>({kCalls, "nothing", kGivesText}), "");
}

TEST_F(JvmTest, WhatIsMissingOrThrowsIsLoggedAndGivesTheNeutralResult) {
    // The first two can't be found, one for its class and one for its descriptor; the next two are
    // found but throw. The fixture's destructor also requires that no exception is left pending,
    // which would spoil later JNI calls.
    EXPECT_EQ(bridge.call<int>({"com/games/Nobody", "count", "()I"}), 0);
    EXPECT_FALSE(bridge.call<bool>({kCalls, "echo", "()Z"}));
    EXPECT_FALSE(bridge.call<bool>({kCalls, "throwing", "()Z"}));
    EXPECT_EQ(bridge.call<std::string>({kCalls, "throwingText", kGivesText}), "");
    EXPECT_THAT(logged, ElementsAre("Can't not find static method count", "Can't not find static method echo",
                                    HasSubstr("out of crumbs"), HasSubstr("out of words")));
}

TEST_F(JvmTest, AThreadThatJavaDoesNotKnowMayCall) {
    std::string id;
    // A JNIEnv is valid only in its own thread, so the bridge can't use the one it was made with
    // here. The join comes before id is read.
    std::thread([&] { id = bridge.call<std::string>(calls::activity::kGetDeviceId); }).join();
    EXPECT_EQ(id, std::string("id ") + kBird);
}

// Off the phone, where no system log can be loaded.
TEST_F(JvmTest, WithoutTheSystemLogTheLinesGoToStderr) {
    internal::CaptureStderr();
    // This has to run before the next test, which loads a system log and leaves it loaded for the
    // rest of the process.
    bridge.call({"com/games/Journey", "begin", "(Ljava/lang/String;)V"}, {library()});
    EXPECT_EQ(internal::GetCapturedStderr(), "main: corvatide_start\n");
}

TEST_F(JvmTest, TheLibraryRunsTheGameAndTakesEveryCallback) {
    const TempFolder data;
    // Loaded first, it is the one that the library's own load of the system log finds; it writes the
    // priority before each line, which is 3 for debug.
    ASSERT_TRUE(dlopen(CORVATIDE_SYSTEM_LOG, RTLD_NOW | RTLD_GLOBAL)) << dlerror();
    internal::CaptureStderr();
    bridge.call({"com/games/Journey", "run", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
                {library(), CORVATIDE_BUILD_DIR "/assets", data.path()});
    const std::string gameLog = internal::GetCapturedStderr();
    const std::string calls = takeCalls();
    ASSERT_THAT(logged, IsEmpty());

    EXPECT_THAT(calls, StartsWith("main: run[[8, 8, 8, 8, 24, 8]]\ngame: play[bad settings"));
    EXPECT_THAT(calls, HasSubstr("game: getDeviceId[]"));
    EXPECT_THAT(calls, HasSubstr("game: play[surface, true]\n"));
    EXPECT_THAT(calls, HasSubstr("game: init[, unit, , "));
    // The sound goes to the app's player: the stored volumes at the start, everything held in the
    // background, the music resumed when a video closes, and silence at the stop.
    EXPECT_THAT(calls, HasSubstr("game: setMusicVolume[0.8]\ngame: setEffectsVolume[0.8]\n"));
    ASSERT_THAT(calls, AllOf(HasSubstr("game: pauseAll[]\n"), HasSubstr("game: resumeAll[false]\n")));
    // A text that is missing is found at npos, the greatest position, and would pass for a late
    // one. That is why both are asserted to be there first.
    EXPECT_LT(calls.find("game: pauseAll[]\n"), calls.find("game: resumeAll[false]\n"));
    EXPECT_THAT(calls, HasSubstr("game: play[sent]\ngame: showAdFull[0, true]\ngame: resumeMusic[]\n"
                                 "game: play[true, false]\ngame: play[true, false]\n"));
    EXPECT_THAT(calls, EndsWith("game: stopMusic[]\ngame: stopAllEffects[]\n"));
    EXPECT_THAT(calls, Not(AnyOf(HasSubstr("services:"), HasSubstr("thrown"))));

    EXPECT_THAT(gameLog, StartsWith("log 3 main: corvatide_start\n"));
    EXPECT_THAT(gameLog, Not(HasSubstr("Can't not find")));
    for (const std::string line : {"Adv: _enableAds",
                                   "Adv: onShowFull",
                                   "Adv: onShowGift",
                                   "Adv: onShowBanner",
                                   "Adv: onShowNative",
                                   "FaceBookCallback: _onLoginFb",
                                   "FaceBookCallback: onGameinvite",
                                   "FaceBookCallback: _onGetLeaderboard",
                                   "FaceBookCallback: _onSubmitScore",
                                   "FaceBookCallback: onLikeFB",
                                   "FaceBookCallback: onAppinvite",
                                   "FaceBookCallback: onGameChallenge",
                                   "FIR: onConfigAds",
                                   "FIR: onconfigPlay",
                                   "FIR: addGiftCode",
                                   "FIR: ongetlinkHero",
                                   "FIR: ongetlinkLevel",
                                   "FIR: onEvent",
                                   "METHOD_GAME: onChangeNetwork",
                                   "Adv: _setTimeSubmit",
                                   "METHOD_GG: onLogin"}) {
        // The line break is part of what is sought, so a longer line that merely begins the same
        // way does not count.
        EXPECT_THAT(gameLog, HasSubstr("log 3 game: " + line + '\n'));
    }

    std::string error;
    // Opened anew from the folder once the game has stopped, so these are the values that reached
    // the disk.
    const Store::Values saved = Store::open(data.path(), error)->values();
    const Store::Values expected{
        {keys::kBestScoreSent, 41}, {keys::kMoreGamesLink, std::string("more ") + kBird},
        {keys::kVideoOrder, "1,0"}, {keys::kOpponentsUrl, "list"},
        {keys::kVideoQuota, 4},     {keys::kVideoInterval, 5},
        {keys::kFullAdInterval, 7}, {keys::kAppVersion, 8},
        {keys::kRemoteSgc, 9},      {keys::kOnlinePlayState, 12},
        {keys::kHpDivisor, 1.5},    {keys::kDefenseDivisor, 250.0},
        {keys::kBossFireTime, 3.5}, {"mem_url_hero_1", "hero"},
        {"mem_url_boss_1", "boss"}, {"mem_url_level_70", "level"}};
    // Entries beyond these are allowed.
    EXPECT_THAT(saved, IsSupersetOf(expected));
}

}  // namespace
