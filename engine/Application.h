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
    /// Brings the values in a save that no run of the game would have written to the nearest that it would,
    /// and answers a line for each; the store mends a sealed save so, and takes an unsealed one for damaged.
    virtual std::vector<std::string> mendSave(Store::Values& /*values*/) const { return {}; }
};

}  // namespace engine
