/*
 * Owns an SDL window and its OpenGL ES 2 context. The video subsystem, the window and the context
 * are acquired in that order and released in reverse; each handle stays null until its step
 * succeeds, so a half-opened window can be destroyed too.
 */
#include "engine/render/GlWindow.h"

#include <SDL.h>

namespace engine {

// A failure is remembered: `create` then refuses, and the destructor does not quit what was never
// started.
GlWindow::GlWindow() : videoStarted_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}

GlWindow::~GlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<GlWindow> GlWindow::open(const std::string& title, Size size,
                                         const SurfaceAttributes& surface, std::string& error) {
    auto window = std::make_unique<GlWindow>();
    if (window->create(title, size, surface)) return window;
    // Read while the window still exists, as tearing it down could replace the message.
    error = SDL_GetError();
    return nullptr;
}

std::unique_ptr<GlWindow> GlWindow::openOffscreen(Size size, std::string& error) {
    // Hints must be set before `open` constructs the window, which starts the video driver. The
    // override priority beats the environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return open("", size, {}, error);
}

bool GlWindow::create(const std::string& title, Size size, const SurfaceAttributes& surface) {
    if (!videoStarted_) return false;
    // SDL picks the surface's format when it creates the window, so the attributes come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    return context_ != nullptr;
}

// On dense displays this exceeds the window's size: 400 units may be 800 pixels.
Size GlWindow::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

bool GlWindow::renewContext() {
    // The old context is released before it is deleted.
    SDL_GL_MakeCurrent(window_, nullptr);
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = SDL_GL_CreateContext(window_);
    return context_ != nullptr && SDL_GL_MakeCurrent(window_, context_) == 0;
}

void GlWindow::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
