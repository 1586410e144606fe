#pragma once

#include <optional>

#include "engine/render/GlWindow.h"

namespace desktop {

/// The game's window. The picture keeps the shape it was opened with, between black bars if need be.
class Window {
public:
    /// Null, with one line in `error`, when there is no display or no OpenGL ES 2.
    static std::unique_ptr<Window> open(std::optional<engine::Size> size,
                                        const engine::SurfaceAttributes& surface, std::string& error);

    Window(std::unique_ptr<engine::GlWindow> surface, engine::Size shape)
        : surface_(std::move(surface)), shape_(shape) {}

    /// Where the picture goes, in pixels from the lower left.
    engine::Rect viewport() const;
    /// The same kind of pixels for a mouse position.
    engine::Vec2 toPixels(int x, int y) const;
    void present() { surface_->present(); }

private:
    std::unique_ptr<engine::GlWindow> surface_;
    engine::Size shape_;
};

}  // namespace desktop
