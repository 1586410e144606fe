#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/render/GlWindow.h"
#include "engine/scene/Director.h"

class TempFolder;

namespace engine {

/// A running engine with an empty scene of 100 × 100, drawn for real at one pixel to the unit.
class Stage : public testing::Test {
protected:
    static constexpr float kFrame = 1.F / 60;
    static constexpr Size kSize{100, 100};

    /// Without an asset folder, an empty one is made; `files().write` puts things into it.
    explicit Stage(const std::string& assetFolder = {});
    ~Stage() override;

    Node* scene() const { return director().scene(); }
    void step(int frames = 1);
    void tap(Vec2 point);

    /// Draws a frame for `pixel` to look at.
    const Image& shoot();
    /// The pixel whose lower-left corner is (x, y), y up.
    Color pixel(int x, int y) const { return shot_.at(x, shot_.height - 1 - y); }

    Engine& engine() { return *engine_; }
    GlWindow& window() { return *window_; }

private:
    std::unique_ptr<TempFolder> folder_;
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<Engine> engine_;
    Image shot_;
};

void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Vec2& point, std::ostream* out);

}  // namespace engine
