#include "desktop/Program.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "App/AppDelegate.h"
#include "desktop/Controls.h"
#include "desktop/FramePacer.h"
#include "desktop/LogFile.h"
#include "desktop/MessageBox.h"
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

/// For a player who started the game from a desktop's menu, and has no terminal to read.
int refuse(int status, const std::string& reason) {
    fail(status, reason);
    std::fflush(stderr);
    showInBox(reason);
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
    // A frame that would look like the last one is neither drawn nor shown; in between the game waits for
    // input or for the next frame to fall due. A frame whose pictures are not ready yet waits a little,
    // with the last one up, rather than the game waiting for them.
    engine.setKeepsFramesBack(true);
    while (!director().ended()) {
        const float dt =
            pacer.waitForFrame(director().frameInterval(), [&](auto due) { controls.pumpUntil(due); });
        controls.pump();
        engine.step(dt);
        if (engine.drawIfWanted()) window.present();
    }
}

/// Answers the exit status, with the reason in `error` when the game could not run.
int play(const Options& options, const Settings& settings, std::string& error) {
    if (!holdsAssets(assetFolder())) {
        error = "the game's assets are missing from " + assetFolder().string() + " (./play builds them)";
        return kCannotRun;
    }
    LogFile logFile;
    corvatide_start();
    const auto window = Window::open(options.windowSize, Application::current()->surfaceAttributes(), error);
    if (!window) return kCannotRun;
    const auto engine = startEngine(options, settings, *window, error);
    if (!engine) return kCannotRun;

    logFile.open(files().writablePath() + "log.txt");
    useServiceSettings(settings.services);
    if (!engine->launch()) {
        error = "the game did not launch";
        return kCannotRun;
    }
    runFrames(*engine, *window);
    return 0;
}

}  // namespace

int run(int argc, const char* const* argv) {
    if (argc == 3 && std::string_view(argv[1]) == kBoxOption) return runBox(argv[2]);
    std::string error;
    const std::optional<Options> options = Options::parse(argc, argv, error);
    if (!options) return fail(kBadUsage, error);
    if (!options->reply.empty()) {
        std::fputs(options->reply.c_str(), stdout);
        return 0;
    }
    const std::optional<Settings> settings =
        options->settingsFile.empty() ? Settings() : Settings::load(options->settingsFile, error);
    if (!settings) return refuse(kBadUsage, error);
    // The window has gone before the box comes.
    const int status = play(*options, *settings, error);
    return status == 0 ? 0 : refuse(status, error);
}

}  // namespace desktop
