/*
 * Gives a test a temporary folder, an offscreen window and a running engine, in that order, since
 * the engine is given the folder's path and a device that draws with GL. A failure on the way
 * throws, so no test body runs on half a stage.
 */
#include "engine/Stage.h"

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace engine {

Stage::Stage(const std::string& assetFolder) : folder_(std::make_unique<TempFolder>()) {
    std::string error;
    window_ = GlWindow::openOffscreen(kSize, error);
    if (!window_) throw std::runtime_error(error);
    const ServicesSetup services{assetFolder.empty() ? folder_->path() : assetFolder, *folder_ / "data"};
    engine_ = Engine::start({services, makeGlDevice(), kSize, 1}, error);
    if (!engine_) throw std::runtime_error(error);
    director().setDesignSize(kSize);
    director().runScene(make<Node>());
}

Stage::~Stage() {
    // The engine must go before the count, because the scene it holds would still be alive
    // otherwise.
    engine_.reset();
    EXPECT_EQ(RefCounted::liveCount(), 0U) << "scene objects outlived the engine";
}

void Stage::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->step(kFrame);
}

void Stage::tap(Vec2 point) {
    director().input().touchBegan(point);
    director().input().touchEnded(point);
}

const Image& Stage::shoot() {
    engine_->draw();
    shot_ = engine_->device()->readPixels();
    return shot_;
}

void PrintTo(const Color& color, std::ostream* out) {
    *out << format("rgba(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

void PrintTo(const Vec2& point, std::ostream* out) {
    *out << format("(%g, %g)", point.x, point.y);
}

}  // namespace engine
