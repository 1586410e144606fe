#include "desktop/Program.h"

#include <cstdio>
#include <filesystem>

#include "App/AppDelegate.h"
#include "desktop/Controls.h"
#include "desktop/FramePacer.h"
#include "desktop/LogFile.h"
#include "desktop/Options.h"
#include "desktop/Settings.h"
#include "desktop/ThreadedJava.h"
#include "desktop/Window.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/audio/MixerAudio.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace desktop {
namespace {

constexpr int kCannotRun = 1;
constexpr int kBadUsage = 2;

int fail(int status, const std::string& reason) {
    std::fprintf(stderr, "corvatide: %s\n", reason.c_str());
    return status;
}

std::filesystem::path assetFolder() {
    std::error_code unused;
    return std::filesystem::read_symlink("/proc/self/exe", unused).parent_path() / "assets";
}

/// An interrupted or cleared asset build leaves the folder itself in place.
bool holdsAssets(const std::filesystem::path& folder) {
    std::error_code unused;
    return std::filesystem::is_directory(folder / "datar", unused) &&
           std::filesystem::is_directory(folder / "conf", unused) &&
           std::filesystem::is_directory(folder / "fonts", unused);
}

std::unique_ptr<Engine> startEngine(const Options& options, const Settings& settings, const Window& window,
                                    std::string& error) {
    EngineSetup setup{.services = {.assetFolder = assetFolder(),
                                   .dataFolder = options.dataFolder,
                                   .languageCode = options.languageCode,
                                   .audio = makeMixerAudio(),
                                   .java = std::make_shared<ThreadedJava>(settings.java)},
                      .device = makeGlDevice(),
                      .viewSize = window.viewport().size()};
    if (setup.device) return Engine::start(std::move(setup), error);
    error = "the graphics driver cannot build the game's shaders";
    return nullptr;
}

void runFrames(Engine& engine, Window& window) {
    Controls controls(engine, window);
    FramePacer pacer;
    director().setViewport(window.viewport());
    while (!director().ended()) {
        const float dt = pacer.waitForFrame(director().frameInterval());
        controls.pump();
        engine.step(dt);
        engine.draw();
        window.present();
    }
}

int play(const Options& options, const Settings& settings) {
    if (!holdsAssets(assetFolder())) {
        return fail(kCannotRun,
                    "the game's assets are missing from " + assetFolder().string() + " (./play builds them)");
    }
    LogFile logFile;
    std::string error;
    corvatide_start();
    const auto window = Window::open(options.windowSize, Application::current()->surfaceAttributes(), error);
    if (!window) return fail(kCannotRun, error);
    const auto engine = startEngine(options, settings, *window, error);
    if (!engine) return fail(kCannotRun, error);

    logFile.open(files().writablePath() + "log.txt");
    serviceSettings() = settings.services;
    if (!engine->launch()) return fail(kCannotRun, "the game did not launch");
    runFrames(*engine, *window);
    return 0;
}

}  // namespace

int run(int argc, const char* const* argv) {
    std::string error;
    const std::optional<Options> options = Options::parse(argc, argv, error);
    if (!options) return fail(kBadUsage, error);
    if (!options->reply.empty()) {
        std::fputs(options->reply.c_str(), stdout);
        return 0;
    }
    const std::optional<Settings> settings =
        options->settingsFile.empty() ? Settings() : Settings::load(options->settingsFile, error);
    return settings ? play(*options, *settings) : fail(kBadUsage, error);
}

}  // namespace desktop
