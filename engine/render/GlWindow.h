#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace engine {

/// Bits per channel of the drawing surface.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 8;
};

/// A window with a current OpenGL ES 2 context. It must outlive the engine that draws into it.
class GlWindow {
public:
    /// A resizable window on the display. Null, with the reason in `error`, when there is none to be had.
    static std::unique_ptr<GlWindow> open(const std::string& title, Size size,
                                          const SurfaceAttributes& surface, std::string& error);
    /// A surface that needs no display, for tests and screenshots.
    static std::unique_ptr<GlWindow> openOffscreen(Size size, std::string& error);

    GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* handle() const { return window_; }
    Size pixelSize() const;
    void present();
    /// Deletes the context and makes a fresh one current in its place, with none of the old one's objects:
    /// what a phone's surface does when the app has been away. False when none can be made.
    bool renewContext();

private:
    bool create(const std::string& title, Size size, const SurfaceAttributes& surface);

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
