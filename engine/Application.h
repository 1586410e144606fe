#pragma once

#include <memory>

#include "engine/render/GlWindow.h"

namespace engine {

/// What the engine asks of a game. The game's start hook installs one before the engine starts.
class Application {
public:
    virtual ~Application() = default;

    static void install(std::unique_ptr<Application> application);
    /// Null before the hook has run.
    static Application* current();

    virtual SurfaceAttributes surfaceAttributes() const = 0;
    /// Sets the view up and runs the first scene.
    virtual bool onLaunched() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

}  // namespace engine
