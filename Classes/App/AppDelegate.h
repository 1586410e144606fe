#pragma once

#include "engine/Application.h"

/// The start hook: a host calls it before it starts the engine.
void corvatide_start();

/// Answers the engine for the game.
class AppDelegate : public engine::Application {
public:
    engine::SurfaceAttributes surfaceAttributes() const override;
    bool onLaunched() override;
    void onBackground() override;
    void onForeground() override;
    std::vector<std::string> mendSave(engine::Store::Values& values) const override;
};
