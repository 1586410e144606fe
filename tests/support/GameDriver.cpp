/*
 * Runs the game inside the test's own process and hands it its time frame by frame. Bringing it up
 * goes in stages that call one another: `start` calls `launch`, which calls `boot`, and the last
 * two do nothing when repeated, so a test can stop at a stage to prepare state. Frames pass
 * through `stepBy`, which moves the held clock, then the `SteppedJava`, then the engine; the
 * waiting methods are loops around it. What goes wrong is thrown by `fail`.
 */
#include "support/GameDriver.h"

#include <chrono>
#include <thread>

#include "App/AppDelegate.h"
#include "FBHelper/ServiceSettings.h"
#include "Model/StoreKeys.h"
#include "Screen/SplashScreen.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

constexpr std::size_t kLogLinesKept = 5000;

// Rounds to the nearest frame, since a float quotient may land just under a whole number: 0.3 s is
// 18 frames, where a cast alone could give 17.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / GameDriver::kFrame));
}

/// A development service may well be running on this machine, and must not change how a run goes.
void cutOffServices() {
    constexpr int kClosedPort = 1;
    ServiceSettings& settings = serviceSettings();
    settings.httpPort = kClosedPort;
    settings.gameServerPort = kClosedPort;
    settings.probePage = settings.httpUrl("/");
}

void markTutorialsSeen(Store& store) {
    for (const char* key : {keys::kTutorialFirst, keys::kTutorialMap, keys::kTutorialCloseResult,
                            keys::kTutorialHero, keys::kTutorialLevelUp}) {
        // An unset key reads as -1 and is marked as seen. A 0 that the test has stored is left
        // alone, which is how a single tutorial can still be made to show.
        if (store.getInt(key, -1) < 0) store.setInt(key, 1);
    }
}

}  // namespace

GameDriver::GameDriver() : folder_(std::make_unique<TempFolder>()) {
    setDate(2025, 1, 3);
    // Lines may come from other threads, hence the lock. The 5001st line pushes out the oldest.
    setLogSink([this](std::string_view /*tag*/, std::string_view line) {
        const std::lock_guard lock(logMutex_);
        log_.emplace_back(line);
        if (log_.size() > kLogLinesKept) log_.pop_front();
    });
}

GameDriver::~GameDriver() {
    // Not `stop`, which can throw and so would end the program from a destructor. The log sink
    // holds `this`, so it has to go before the members do, but after the engine has written its
    // last lines.
    shutDown();
    setLogSink({});
    engine::clock::hold(std::nullopt);
}

std::string GameDriver::dataFolder() const {
    return setup.dataFolder.empty() ? *folder_ / "data" : setup.dataFolder;
}

void GameDriver::boot() {
    // A running engine is kept, so a change to `setup` takes effect at the first boot after a
    // stop.
    if (engine_) return;
    {
        const std::lock_guard lock(logMutex_);
        log_.clear();
    }
    toasts_.clear();
    // Counted before the engine exists, as the baseline for the check in `stop`.
    objectsBeforeRun_ = RefCounted::liveCount();
    // The last run gave the clock back as it ended.
    holdClock();
    audio_ = std::make_shared<SilentAudio>();
    java_ = std::make_shared<desktop::SteppedJava>(setup.answers);

    corvatide_start();
    if (setup.draws) openWindow();
    const std::string assets = setup.assetFolder.empty() ? CORVATIDE_DRIVER_ASSETS : setup.assetFolder;
    std::string error;
    engine_ = Engine::start({.services = {assets, dataFolder(), setup.language, audio_, java_},
                             .device = setup.draws ? makeGlDevice() : nullptr,
                             .viewSize = setup.viewSize,
                             .seed = setup.seed},
                            error);
    if (!engine_) fail(error);
    cutOffServices();
}

void GameDriver::openWindow() {
    std::string error;
    // A boot that failed later on leaves its window behind. Assigning alone would open the new one
    // before closing the old.
    window_.reset();
    window_ = GlWindow::openOffscreen(setup.viewSize.value_or(kDesignSize), error);
    if (!window_) fail(error);
}

void GameDriver::launch() {
    boot();
    // The flag goes up before the engine launches, so that a failure here already tells what is on
    // screen.
    if (std::exchange(launched_, true)) return;
    if (!engine_->launch()) fail("the game did not launch");
    if (!setup.showsTutorials) markTutorialsSeen(store());
    if (!setup.offersDailyGift) app().firstMenuVisit = false;
}

void GameDriver::start() {
    launch();
    waitFor([this] { return !isOn<SplashScreen>(); });
}

void GameDriver::shutDown() {
    // Lowered first, so that `runningEngine` refuses from here on. The engine goes before the
    // window it draws to. `audio_`, the toasts and the log stay readable until the next boot.
    launched_ = false;
    engine_.reset();
    java_.reset();
    window_.reset();
}

void GameDriver::stop() {
    if (!engine_) return;
    shutDown();
    // With 12 objects before the run and 15 now, this reports 3.
    if (const std::size_t alive = RefCounted::liveCount(); alive > objectsBeforeRun_)
        fail(format("%zu scene objects outlived the engine", alive - objectsBeforeRun_));
}

void GameDriver::restart() {
    stop();
    start();
}

void GameDriver::enterBackground() {
    runningEngine().enterBackground();
    audio_->setSuspended(true);
}

void GameDriver::enterForeground() {
    runningEngine().enterForeground();
    audio_->setSuspended(false);
}

bool GameDriver::hasQuit() const {
    return director().ended();
}

Store& GameDriver::store() {
    boot();
    return engine::store();
}

desktop::SteppedJava& GameDriver::java() {
    boot();
    return *java_;
}

SilentAudio& GameDriver::audio() {
    boot();
    return *audio_;
}

Engine& GameDriver::runningEngine() {
    if (!launched_) fail("the game is not running");
    return *engine_;
}

void GameDriver::stepBy(float seconds) {
    Engine& running = runningEngine();
    nowSeconds_ += seconds;
    holdClock();
    java_->advance(seconds);
    // Looked for both before and after the step, so that a toast put up between frames is noted
    // even if the step takes it away.
    noteToast();
    const auto began = std::chrono::steady_clock::now();
    running.step(seconds);
    if (afterStep)
        afterStep(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    noteToast();
}

void GameDriver::step(int frames) {
    for (int i = 0; i < frames; ++i) stepBy(kFrame);
}

void GameDriver::run(float seconds) {
    step(framesIn(seconds));
}

bool GameDriver::runUntil(const Condition& done, float seconds) {
    // The condition is tested before the first frame and again after the last: one second allows
    // 60 frames and 61 tests, and zero seconds still allows one test.
    for (int left = framesIn(seconds); !done(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void GameDriver::waitFor(const Condition& done, float seconds) {
    if (!runUntil(done, seconds)) fail(format("still waiting after %g s of play", seconds));
}

void GameDriver::waitForThreads(const Condition& done, int realSeconds) {
    // Real time, because the game's clock stands still while this waits.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            fail(format("still waiting after %d s of real time", realSeconds));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stepBy(0);
    }
}

void GameDriver::settle() {
    waitFor([this] { return !app().isSliding(); }, 5);
}

void GameDriver::moveClock(std::int64_t seconds) {
    nowSeconds_ += static_cast<double>(seconds);
    holdClock();
}

void GameDriver::setDate(int year, int month, int day, int hour, int minute, int second) {
    std::tm date{.tm_sec = second,
                 .tm_min = minute,
                 .tm_hour = hour,
                 .tm_mday = day,
                 .tm_mon = month - 1,
                 .tm_year = year - 1900};
    nowSeconds_ = static_cast<double>(engine::clock::utcSeconds(date));
    holdClock();
}

void GameDriver::holdClock() const {
    // Rounds the running sum and not the single frame, so no error builds up: three frames from a
    // whole second make 50 ms, where three frames of 17 ms would make 51.
    engine::clock::hold(std::llround(nowSeconds_ * 1000));
}

void GameDriver::fail(const std::string& what) const {
    // `describe` reads the scene, so it is left out until the game has been launched.
    throw DriverError(launched_ ? what + " [" + describe() + "]" : what);
}
