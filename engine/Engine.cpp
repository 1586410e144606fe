#include "engine/Engine.h"

#include <chrono>
#include <random>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameThread.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

/// Decoded pictures are large and short-lived, and are let go of on another thread than the one that made
/// them. Given a memory map each, they go back to the system as soon as they are freed, rather than staying
/// in the allocator's pools; by default the C library raises that bar each time one is freed.
void returnLargeBlocksAtOnce() {
#if defined(__GLIBC__)
    constexpr int kLargeBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBytes);
#endif
}

}  // namespace

std::unique_ptr<Engine> Engine::start(EngineSetup setup, std::string& error) {
    returnLargeBlocksAtOnce();
    if (const Application* application = Application::current(); application && !setup.services.saveMend) {
        setup.services.saveMend = [application](Store::Values& values) {
            return application->mendSave(values);
        };
    }
    auto services = Services::open(std::move(setup.services), error);
    if (!services) return nullptr;
    seedRandom(setup.seed ? *setup.seed : std::random_device()());
    director().setViewport(Rect(setup.viewSize.value_or(Size())));
    return std::make_unique<Engine>(std::move(services), std::move(setup.device));
}

Engine::Engine(std::unique_ptr<Services> services, std::unique_ptr<RenderDevice> device)
    : services_(std::move(services)), device_(std::move(device)) {
    if (device_) renderer_ = std::make_unique<Renderer>(*device_);
    textures().setKeepsPixels(device_ != nullptr);
}

Engine::~Engine() {
    director().runScene(nullptr);
    renderer_.reset();
    upload_ = nullptr;
    dropWaitingWork();
    endRun();
    // Abandoned transfers and late answers may hold scene objects, which must go before the device does.
    services_.reset();
    dropWaitingWork();
    endRun();
}

bool Engine::launch() {
    const bool launched = Application::current() && Application::current()->onLaunched();
    endFrame();
    readyDevice();
    return launched;
}

void Engine::enterBackground() {
    if (Application* application = Application::current()) application->onBackground();
    audio().setSuspended(true);
    endFrame();
}

void Engine::enterForeground() {
    if (Application* application = Application::current()) application->onForeground();
    audio().setSuspended(false);
    forgetDrawnFrame();
    endFrame();
}

void Engine::step(float dt) {
    // Longer than this, and than a few of the steps before it, a step has built a screen or the like.
    constexpr auto kLongStep = std::chrono::milliseconds(2);
    constexpr int kTimesUsual = 4;
    // What steps take as a rule follows each step by an eighth of the way.
    constexpr int kUsualFollows = 8;
    const auto began = std::chrono::steady_clock::now();
    director().step(dt);
    endFrame();
    const auto took = std::chrono::steady_clock::now() - began;
    longStep_ = took >= kLongStep && took >= kTimesUsual * usualStep_;
    usualStep_ += (took - usualStep_) / kUsualFollows;
}

void Engine::gather(bool mayWait) {
    // A frame that can wait after a long step leaves what its pictures need to the next, so that the two
    // together are not slow; never two frames in a row, so that a machine whose every step is long still
    // sends its pictures.
    const bool mayMake = !mayWait || !std::exchange(longStep_, false) || leftMaking_;
    leftMaking_ = !mayMake;
    // Pictures that are wanted soon go to the driver, a millisecond and a half's worth each frame.
    constexpr auto kUploadBudget = std::chrono::microseconds(1500);
    const TimeBudget budget(mayMake ? kUploadBudget : std::chrono::microseconds(0));
    while (!budget.spent()) {
        if (!upload_) upload_ = textures().nextUpload();
        if (!upload_ || !upload_->upload(*device_, budget)) break;
        upload_ = nullptr;
    }
    renderer_->beginFrame(director().viewport(), director().designSize(), mayWait, mayMake);
    if (Node* scene = director().scene()) scene->visit(*renderer_, {});
    renderer_->endFrame();
    textures().letGoOfUnwanted();
}

void Engine::readyDevice() {
    if (!renderer_) return;
    // Asking for the frame sets its pictures decoding, on other threads, while this one warms the driver.
    if (director().animating()) {
        gather(true);
        renderer_->wantMissingPictures();
    }
    device_->warmUp();
}

void Engine::draw() {
    if (!renderer_ || !director().animating()) return;
    gather(false);
    renderer_->submit();
    director().input().setHeld(false);
}

bool Engine::frameWanted() {
    if (!renderer_ || !director().animating()) return false;
    gather(true);
    const bool wanted = renderer_->wanted();
    // Touches wait while the screen shows an older picture than the scene, and act once it is up to date.
    director().input().setHeld(!wanted && renderer_->keepsFrameBack());
    return wanted;
}

bool Engine::keepsFrameBack() const {
    return renderer_ && renderer_->keepsFrameBack();
}

void Engine::setKeepsFramesBack(bool keeps) {
    if (renderer_) renderer_->setKeepsFramesBack(keeps);
}

bool Engine::drawIfWanted() {
    if (!frameWanted()) return false;
    renderer_->submit();
    return true;
}

void Engine::forgetDrawnFrame() {
    if (renderer_) renderer_->forgetSent();
}

bool Engine::renewContext() {
    if (!device_) return true;
    const unsigned before = device_->context();
    const bool built = device_->renewContext();
    if (device_->context() != before) {
        renderer_->forgetSent();
        if (built) readyDevice();
    }
    return built;
}

void Engine::trimMemory() {
    Skeleton::forgetUnusedAssets();
    textures().removeUnused();
    glyphAtlas().clear();
    audio().forgetUnused();
    endFrame();
}

void Engine::endFrame() {
    RefCounted::drainReleasePool();
    services_->endFrame();
}

}  // namespace engine
