/*
 * Opens the game's window through SDL and converts between its coordinates and pixels. `open` must
 * start the video system before it can measure the display; the shape settled there then fixes the
 * proportions of every viewport.
 */
#include "desktop/Window.h"

#include <SDL.h>

#include "desktop/Letterbox.h"

using namespace engine;

namespace desktop {
namespace {

constexpr Size kPhoneShape{720, 1200};
/// Leaves room for the title bar and the desktop's panels.
constexpr float kShareOfDisplay = 0.9F;

// A variable set to an empty text counts as not set.
bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
bool startVideo() {
    // A driver named by the user is left alone. Otherwise, with both displays present, the list is
    // "x11,wayland" and X11 is tried first.
    if (!isSet("SDL_VIDEODRIVER")) {
        std::string drivers = isSet("DISPLAY") ? "x11," : "";
        if (isSet("WAYLAND_DISPLAY")) drivers += "wayland";
        if (drivers.empty()) return false;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// With 1920 by 1080 usable, the room is 720 by 972, and the phone's shape fits into it at about
// 583 by 972.
Size sizeForDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kPhoneShape;
    const Size room{std::min(usable.w * kShareOfDisplay, kPhoneShape.width),
                    std::min(usable.h * kShareOfDisplay, kPhoneShape.height)};
    return letterbox(kPhoneShape, room).size();
}

}  // namespace

std::unique_ptr<Window> Window::open(std::optional<Size> size, const SurfaceAttributes& surface,
                                     std::string& error) {
    if (!startVideo()) {
        error = "there is no display to open a window on (see DISPLAY or WAYLAND_DISPLAY)";
        return nullptr;
    }
    const Size shape = size ? *size : sizeForDisplay();
    std::unique_ptr<GlWindow> window = GlWindow::open("Corvatide", shape, surface, error);
    // The window has started the video system for itself.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!window) {
        // The window's own reason is still in `error` and is joined on before being replaced.
        error = "cannot open a window with OpenGL ES 2: " + error;
        return nullptr;
    }
    constexpr int kSmallestSide = 120;
    SDL_SetWindowMinimumSize(window->handle(), kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
    return std::make_unique<Window>(std::move(window), shape);
}

Rect Window::viewport() const {
    return letterbox(shape_, surface_->pixelSize());
}

Vec2 Window::toPixels(int x, int y) const {
    // Starting at 1 keeps the divisions below defined if SDL leaves the sizes unset.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(surface_->handle(), &width, &height);
    const Size pixels = surface_->pixelSize();
    // Aims at the middle of the position and flips the height, as SDL counts down from the top. In
    // a 720 by 1200 window with 1440 by 2400 pixels, (0, 0) becomes (1, 2399).
    return {(x + 0.5F) * pixels.width / width, pixels.height - (y + 0.5F) * pixels.height / height};
}

}  // namespace desktop
