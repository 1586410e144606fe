#pragma once

#include <memory>
#include <string>

#include "engine/io/Store.h"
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
    /// What in a save's values no run of the game would have written, or the empty text. The store sets a
    /// save with such values aside as damaged.
    virtual std::string findSaveFault(const Store::Values& /*values*/) const { return {}; }
};

}  // namespace engine
