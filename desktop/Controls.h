#pragma once

#include <chrono>

#include "engine/core/Geometry.h"

union SDL_Event;

namespace engine {
class Engine;
}

namespace desktop {

class Window;

/// Turns the window's events into a phone's: the mouse is a finger, Escape is Back, minimised is the
/// background.
class Controls {
public:
    Controls(engine::Engine& engine, const Window& window) : engine_(engine), window_(window) {}

    /// Handles everything that has happened. While the window is minimised it sleeps until that changes.
    void pump();
    /// Handles what happens until `due`, sleeping in between; at once, what has happened already.
    void pumpUntil(std::chrono::steady_clock::time_point due);

private:
    void handle(const SDL_Event& event);
    void onWindow(const SDL_Event& event);
    void onButton(const SDL_Event& event);
    void onKey(const SDL_Event& event);
    void setMinimised(bool minimised);
    engine::Vec2 toDesign(int x, int y) const;

    engine::Engine& engine_;
    const Window& window_;
    bool touching_ = false;
    bool minimised_ = false;
    /// Whether the Backspace now held began as an edit, so that its release is no Back either.
    bool erasing_ = false;
};

}  // namespace desktop
